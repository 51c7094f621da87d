#pragma once
#include "items/base_item.h"

/// The treasure key board: its children are the key slots, and once every slot holds its piece the treasure chest
/// of the place opens.
class TreasureKeyItem : public BaseItem {
public:
    /// Opens the chest when no slot is empty.
    void CheckState();
};
