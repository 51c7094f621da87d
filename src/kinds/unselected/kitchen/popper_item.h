#pragma once
#include "items/base_item.h"

/// A popcorn machine. It can make a piece of popcorn in its bowl, but none of its own steps does: it stands still,
/// and does not even fall or follow a finger as other items do.
class PopperItem : public BaseItem {
public:
    void LateTick() override {}
    /// A piece of the first kind the record makes, at a random spot in the bowl, lying in the machine; null when the
    /// record makes nothing or the piece cannot be made.
    BaseItem* CreatePopcorn();

private:
    static constexpr float BOWL_LEFT = -0.39f, BOWL_RIGHT = 0.36f;  // from the machine's position, units
    static constexpr float BOWL_BOTTOM = 0.0f, BOWL_TOP = 0.18f;
};
