#pragma once
#include <string>

namespace engine {
class Node;
}

/// An effect that a machine makes once under one of its parts and then switches on and off: a shower's rain, a
/// brush arch's foam, a dryer's wind.
namespace AnchoredEffect {

/// The pooled effect of that name made under `anchor`, at its origin, unturned and unscaled, with the anchor set at
/// local z `depth`; null without an anchor or a name, or when no such effect exists.
engine::Node* Spawn(engine::Node* anchor, double depth, const std::string& name);

}  // namespace AnchoredEffect
