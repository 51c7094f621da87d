/*
 * Finds a child node by path, treating a null parent like a missing part, so callers need check
 * only the result.
 */
#include "kinds/unselected/carwash/needed_part.h"

#include "engine/log.h"
#include "engine/node.h"
#include "items/base_item.h"

engine::Node* NeededPart(const BaseItem& item, const engine::Node* parent, std::string_view path) {
    engine::Node* part = parent ? parent->Find(path) : nullptr;
    if (!part) engine::Log::Warning("item {} goes without its part \"{}\": its drawing lacks it", item.Id(), path);
    return part;
}
