#pragma once
#include <functional>

namespace engine {
class Node;
}

/// A button of the host's drawings: it swells under a finger with the button sound, and acts when the finger lets go
/// over it. Nothing happens for a missing node.
void WireHostButton(engine::Node* button, std::function<void()> onClick);
