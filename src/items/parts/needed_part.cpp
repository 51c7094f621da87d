/*
 * Looks up a required node and answers both a null parent and a missing path with a logged warning
 * and null. Nothing is remembered, so each failing call logs again.
 */
#include "items/parts/needed_part.h"

#include <string>

#include "engine/node.h"
#include "framework/util/trace.h"
#include "items/base_item.h"

engine::Node* NeededPart(const BaseItem& item, const engine::Node* parent, std::string_view path) {
    if (engine::Node* found = parent ? parent->Find(path) : nullptr) return found;
    Trace::LogWarning("物件" + item.Id() + " 未配置" + std::string(path), item.GetNode());
    return nullptr;
}

engine::Node* NeededPart(const BaseItem& item, std::string_view path) {
    return NeededPart(item, item.Model(), path);
}
