#pragma once
#include <glm/vec2.hpp>

/// One finger as the play scene hands it to the item it touches.
struct TouchEventData {
    /// A finger finds what lies under it by a point cast (a zero direction) of this length, in units.
    static constexpr float CAST_DISTANCE = 15.0f;

    glm::vec2 curPos{0.0f};  // world units
    bool inSBArea = false;   // the finger is over the character drawer
    int fingerId = 0;        // the engine's finger number, the same from down to up
};
