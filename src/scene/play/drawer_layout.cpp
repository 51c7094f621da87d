/*
 * Stacks the characters into a centred column and derives the scroll bounds from its height.
 */
#include "scene/play/drawer_layout.h"

#include <algorithm>

DrawerLayout DrawerLayout::Of(const std::vector<float>& heights) {
    DrawerLayout layout;
    for (float height : heights) layout.boxHeight += height + CHARACTER_GAP;
    if (layout.boxHeight > SCREEN_HEIGHT) {
        // A column 12.24 high overflows by 2, so it rests within 1 of the centre and drags within
        // 4.
        float overflow = (layout.boxHeight - SCREEN_HEIGHT) / 2;
        layout.staticMinY = -overflow;
        layout.staticMaxY = overflow;
        layout.moveMinY = -(overflow + EXTEND_HEIGHT);
        layout.moveMaxY = overflow + EXTEND_HEIGHT;
    }
    float y = -layout.boxHeight / 2;
    for (float height : heights) {
        // The bottom edge of the character's slot; the gap above the last one counts towards the
        // height too.
        layout.itemY.push_back(y);
        y += height + CHARACTER_GAP;
    }
    return layout;
}

float DrawerLayout::ClampMove(float y) const {
    return std::clamp(y, moveMinY, moveMaxY);
}

float DrawerLayout::ClampStatic(float y) const {
    return std::clamp(y, staticMinY, staticMaxY);
}
