/*
 * Swings two hands from one shared one-second timer and steps the blink with the same frame time.
 */
#include "scene/townmap/map_view_character.h"

#include <cmath>

#include "engine/node.h"
#include "engine/time.h"

void MapViewCharacter::OnCreate() {
    engine::Node* own = GetNode();
    leftHand.Reset(own->Find("LeftHand"));
    rightHand.Reset(own->Find("RightHand"));
    blink.SetEye(own->Find("Eye"));
}

void MapViewCharacter::Tick() {
    float dt = engine::Time::Delta();
    animTimer = std::fmod(animTimer + dt, 1.0f);
    // Out for the first half second, back for the second.
    float u = animTimer < 0.5f ? animTimer : 1.0f - animTimer;
    // As u peaks at 0.5, the left hand goes from -2 to 2 degrees and the right from -9 to 9.
    if (engine::Node* hand = leftHand.Get()) hand->SetLocalRotation(LEFT_HAND_SWING * u + LEFT_HAND_FROM);
    if (engine::Node* hand = rightHand.Get()) hand->SetLocalRotation(RIGHT_HAND_SWING * u + RIGHT_HAND_FROM);
    blink.Step(dt);
}
