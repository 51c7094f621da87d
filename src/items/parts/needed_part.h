#pragma once
#include <string_view>

namespace engine {
class Node;
}
class BaseItem;

/// The node at `path` below `parent` that the item's kind cannot work without; a drawing that lacks it is logged as a
/// warning with the item, and null comes back, so that the kind goes on without that part of its work.
engine::Node* NeededPart(const BaseItem& item, const engine::Node* parent, std::string_view path);
/// The same below the item's model.
engine::Node* NeededPart(const BaseItem& item, std::string_view path);
