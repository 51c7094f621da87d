#pragma once
#include <string>
#include <vector>

#include "data/item_data.h"

namespace bake {

/// A content rule that an item record breaks. Nothing in the game fails loudly when these are broken: a toy just
/// does not work, so the bake refuses them.
struct RuleBreak {
    std::string id;
    std::string reason;
};

/// The rules that the item records alone can show broken, checked over the whole table.
std::vector<RuleBreak> CheckItemRules(const std::vector<ItemData>& records);

}  // namespace bake
