#pragma once
#include <string_view>

namespace engine {
class Node;
}
class BaseItem;

/// The part `path` below `parent` that the item's kind works with; when the drawing lacks it, the log says which item
/// goes without it and null comes back, so that the kind leaves that part of its work undone.
engine::Node* NeededPart(const BaseItem& item, const engine::Node* parent, std::string_view path);
