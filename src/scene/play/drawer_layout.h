#pragma once
#include <vector>

/// The column of characters in the drawer, lowest first, centred on the box, and how far the box may scroll. Lengths
/// in world units.
struct DrawerLayout {
    static constexpr float CHARACTER_GAP = 0.4f;
    static constexpr float SCREEN_HEIGHT = 10.24f;
    static constexpr float EXTEND_HEIGHT = 3.0f;  // how far a finger may pull past the rest bounds

    /// Lays out characters of these heights, bottom to top.
    static DrawerLayout Of(const std::vector<float>& heights);

    float boxHeight = 0.0f;
    float staticMinY = 0.0f, staticMaxY = 0.0f;                 // where the box rests
    float moveMinY = -EXTEND_HEIGHT, moveMaxY = EXTEND_HEIGHT;  // while a finger drags it
    std::vector<float> itemY;                                   // each character's local y in the column

    float ClampMove(float y) const;
    float ClampStatic(float y) const;
};
