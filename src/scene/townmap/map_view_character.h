#pragma once
#include "engine/component.h"
#include "engine/object.h"
#include "scene/townmap/eye_blink.h"

/// A figure on the town map that waves, one full swing a second, and blinks.
class MapViewCharacter : public engine::Behaviour {
public:
    // Degrees of each hand's swing: from the first number to the sum of both and back.
    static constexpr float LEFT_HAND_FROM = -2.0f;
    static constexpr float LEFT_HAND_SWING = 8.0f;
    static constexpr float RIGHT_HAND_FROM = -9.0f;
    static constexpr float RIGHT_HAND_SWING = 36.0f;

    void OnCreate() override;
    void Tick() override;

private:
    engine::Handle<engine::Node> leftHand;
    engine::Handle<engine::Node> rightHand;
    EyeBlink blink;          // blinks at once, then every 3 or 4 s
    float animTimer = 0.0f;  // 0 to 1 through a swing
};
