#pragma once

namespace engine {
class Node;
}
class BaseItem;

/// The node at `path` below the item's model, which its kind cannot work without; a drawing that lacks it is logged
/// as a warning with the item, and the kind goes on without that part.
engine::Node* NeededPart(const BaseItem& item, const char* path);
