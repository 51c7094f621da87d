#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/touch_event_data.h"

class BaseItem;

/// What the play scene keeps of one finger, by finger id, from its touch-down to its release.
struct TouchSlot {
    /// Starts a new touch: nothing picked, nothing owned.
    void Init(int id, bool clickUI) {
        *this = TouchSlot{};
        fingerId = id;
        data.fingerId = id;
        isClickUI = clickUI;
        down = true;
    }

    TouchEventData data;                  // what the picked item hears: the finger in world units, the drawer flag
    engine::Handle<BaseItem> selectItem;  // the item this finger picked
    int fingerId = 0;
    bool down = false;              // the finger went down and has not been let go
    bool isClickUI = false;         // it went down over the canvas: ignored for its whole life
    bool isClickSBBtn = false;      // it went down on the drawer's button
    bool canClrCameraMove = false;  // it drags the camera
    glm::vec2 lastTouchPos{0.0f};   // screen pixels, where the camera or the drawer last followed it
};
