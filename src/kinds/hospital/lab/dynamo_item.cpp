/*
 * Turns finger movement around a wheel into wheel rotation, a swinging dial and a changing liquid
 * colour. The touch methods only move targetVal; LateTick lets curVal follow it at a limited speed
 * and uses the turn of that frame, difVal, to drive the dial and the colour. ShowLiquid tints the
 * tank and the stream alike and keeps the colour that GetBodyColor hands out.
 */
#include "kinds/hospital/lab/dynamo_item.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "items/touch_event_data.h"

namespace {

constexpr Color32 COLORS[DynamoItem::COLOR_COUNT] = {{82, 220, 180, 255}, {255, 151, 57, 255}, {197, 176, 255, 255},
                                                     {45, 170, 173, 255}, {255, 223, 87, 255}, {227, 81, 82, 255}};
constexpr glm::vec2 ANGLE_DIR{1.0f, 0.0f};
constexpr float DRAG_EFFECT_Z = -0.0004f;

uint8_t Mix(uint8_t a, uint8_t b, float t) {
    // Rounds to the nearest step instead of cutting off: 82 to 255 at 0.5 is 168.5 and gives 169.
    // With t from 0 to 1 the result fits a byte.
    return static_cast<uint8_t>(std::lround(engine::Lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

}  // namespace

void DynamoItem::Init(std::shared_ptr<ItemArchiveData> data) {
    WaterDispenserItem::Init(std::move(data));
    if (!model) return;
    wheel.Reset(model->Find("Wheel"));
    pointer.Find(model.Get(), "Pointer");
    engine::Node* liquid = model->Find("Liquid");
    liquidSprite.Reset(liquid ? liquid->GetComponent<engine::SpriteRenderer>() : nullptr);
    // Both start at the wheel's own rotation, so the first frame sees no turn to make.
    if (wheel) curVal = targetVal = wheel->LocalRotation();
    ShowLiquid(GetStartColor());
}

void DynamoItem::ShowLiquid(Color32 colour) {
    liquidColor = colour;
    engine::Color tint = colour.Tint();
    if (engine::SpriteRenderer* sprite = liquidSprite.Get()) sprite->color = tint;
    if (engine::SpriteRenderer* stream = water ? water->GetComponent<engine::SpriteRenderer>() : nullptr)
        stream->color = tint;
}

Color32 DynamoItem::GetBodyColor() {
    return liquidSprite ? liquidColor : WaterDispenserItem::GetBodyColor();
}

Color32 DynamoItem::GetStartColor() {
    // Puts an index outside the table back to 0. LateTick asks for this colour before the end
    // colour, which relies on a valid index.
    if (liquidColorIndex < 0 || liquidColorIndex >= COLOR_COUNT) liquidColorIndex = 0;
    return COLORS[liquidColorIndex];
}

Color32 DynamoItem::GetEndColor() const {
    return COLORS[(liquidColorIndex + 1) % COLOR_COUNT];
}

float DynamoItem::CalAngle(glm::vec2 point) const {
    glm::vec2 centre = wheel ? glm::vec2(wheel->Position()) : glm::vec2(GetNode()->Position());
    glm::vec2 away = point - centre;
    // A finger exactly on the centre has no direction; returning the last angle makes it count as
    // no movement.
    if (glm::length(away) <= 0) return lastTouchAngle;
    float angle = glm::degrees(std::acos(std::clamp(glm::dot(ANGLE_DIR, glm::normalize(away)), -1.0f, 1.0f)));
    // acos gives only 0 to 180, so points below the centre are mirrored: straight down gives 90
    // and becomes 270. The clamp above keeps rounding from pushing the cosine out of acos's range.
    return point.y < centre.y ? 360.0f - angle : angle;
}

void DynamoItem::TouchDown(TouchEventData& touch) {
    WaterDispenserItem::TouchDown(touch);
    lastTouchAngle = CalAngle(touch.curPos);
    pointer.Start(pointer.MovesLeft());
    PlayDragEffect(DRAG_EFFECT_Z);
    PlayDragSound();
}

void DynamoItem::TouchMove(TouchEventData& touch) {
    WaterDispenserItem::TouchMove(touch);
    float touchAngle = CalAngle(touch.curPos);
    // Adds the finger's change to the wheel's present rotation, so a lag behind an earlier target
    // is dropped rather than piled up.
    targetVal = (wheel ? wheel->LocalRotation() : curVal) + touchAngle - lastTouchAngle;
    lastTouchAngle = touchAngle;
}

void DynamoItem::TouchUp(TouchEventData& touch) {
    WaterDispenserItem::TouchUp(touch);
    StopDragEffect();
    StopDragSound();
}

void DynamoItem::LateTick() {
    WaterDispenserItem::LateTick();
    float dt = engine::Time::Delta();
    difVal = 0;
    if (curVal != targetVal) {
        float before = curVal;
        float left = engine::DeltaAngle(curVal, targetVal);
        float step = WHEEL_SPEED * dt;
        // At 60 frames a second a step is 6 degrees. The last one lands exactly on the target,
        // which ends the chase.
        curVal = std::abs(left) <= step ? targetVal : curVal + (left > 0 ? step : -step);
        if (wheel) wheel->SetLocalRotation(curVal);
        difVal = std::abs(curVal - before);
    }
    if (difVal > 0) {
        pointer.Tick(dt);
        // A turn of 3 degrees in a frame swings the dial at 30 degrees per second; from 5 degrees
        // on it stays at 50.
        pointer.Turn(std::min(difVal * POINTER_GAIN, POINTER_MAX_SPEED) * dt);
        // At 5 degrees a frame or more this adds 0.5 per second, so one colour takes two seconds
        // to pass into the next.
        liquidTimer += dt * std::min(difVal, COLOR_MAX_TURN) * COLOR_RATE;
        if (liquidTimer >= 1) {
            liquidTimer = 0;
            // After the last colour the index wraps to the first. The timer is back at 0, so the
            // new start colour shows unmixed.
            liquidColorIndex = (liquidColorIndex + 1) % COLOR_COUNT;
        }
        Color32 from = GetStartColor();
        Color32 to = GetEndColor();
        ShowLiquid(
            {Mix(from.r, to.r, liquidTimer), Mix(from.g, to.g, liquidTimer), Mix(from.b, to.b, liquidTimer), 255});
    } else {
        pointer.Settle(POINTER_RETURN_SPEED * dt);
    }
}
