#include "items/parts/needed_part.h"

#include <string>

#include "engine/node.h"
#include "framework/util/trace.h"
#include "items/base_item.h"

engine::Node* NeededPart(const BaseItem& item, const char* path) {
    engine::Node* model = item.Model();
    if (engine::Node* found = model ? model->Find(path) : nullptr) return found;
    Trace::LogWarning("物件" + item.Id() + " 未配置" + std::string(path), item.GetNode());
    return nullptr;
}
