/*
 * Moves one pin between its resting height and full extraction, with the puncture mark's stretch
 * tied to the height. The game reports holding through IsTouch and movement through AddProgress;
 * Tick sinks a released pin and plays the ending. Once PlayDestoryAnim has run, sinking is off for
 * good and Tick only works through the two animation stages.
 */
#include "operation/needle_object.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "operation/game7_component.h"

namespace {

constexpr const char* POINT = "Point";
constexpr const char* POINT_SPRITE = "Sprite";
// Must equal MARK_STRETCH + 1, the scale SetY leaves at full extraction, or the mark jumps when it
// starts to shrink.
constexpr float MARK_FULL_SCALE = 3.0f;  // the mark's y scale when the pin is fully out

void SetScaleY(engine::Node* node, float y) {
    node->SetLocalScale(glm::vec2(node->LocalScale().x, y));
}

}  // namespace

void NeedleObject::OnCreate() {
    engine::Node* own = GetNode();
    sprite.Reset(own->GetComponent<engine::SpriteRenderer>());
    // The mark is the pin's sibling under the wound, so the pin's movement doesn't carry it along.
    if (engine::Node* wound = own->Parent()) point.Reset(wound->Find(POINT));
    if (engine::Node* mark = point.Get())
        if (engine::Node* drawn = mark->Find(POINT_SPRITE))
            pointSprite.Reset(drawn->GetComponent<engine::SpriteRenderer>());
    curY = startY = own->LocalPosition().y;
    targetY = startY + TOTAL_Y;
}

void NeedleObject::AddProgress(float valX, float valY) {
    if (!isTouch) return;
    engine::Node* own = GetNode();
    glm::vec3 at = own->Position();
    // The finger's change is in world units, so the pin is moved in world space and its local y
    // read back. That turns the movement into progress along the wound's axis, however the wound
    // is rotated.
    own->SetPosition(glm::vec2(at.x + valX, at.y + valY));
    curY = own->LocalPosition().y;
    if (curY >= targetY) {
        curY = targetY;
        // The game may keep its handle to this pin until the finger lifts; with the flag cleared,
        // further moves are ignored.
        isTouch = false;
        PlayDestoryAnim();
        AudioManager::Instance().PlaySound(AudioConst::EMBED);
    } else if (curY <= startY) {
        curY = startY;
    }
    SetY(curY);
}

void NeedleObject::SetY(float val) {
    curY = val;
    engine::Node* own = GetNode();
    // Setting x to 0 drops the sideways part of the drag and keeps the pin on its axis.
    own->SetLocalPosition(glm::vec2(0.0f, curY));
    // Pulled 0.1 out of 0.2 units, percent is 0.5 and the mark's y scale is 2.
    percent = (curY - startY) / TOTAL_Y;
    if (engine::Node* mark = point.Get()) SetScaleY(mark, percent * MARK_STRETCH + 1.0f);
}

void NeedleObject::Tick() {
    float dt = engine::Time::Delta();
    // Stops exactly at startY, which also ends the sinking, since the test compares for equality.
    if (!isTouch && !isDestory && curY != startY) SetY(std::max(curY - SINK_SPEED * dt, startY));
    if (!isPlayAnim) return;
    if (animStage == 0) {
        animTimer += SHRINK_RATE * dt;
        if (engine::Node* mark = point.Get()) SetScaleY(mark, engine::Lerp(MARK_FULL_SCALE, 1.0f, animTimer));
        if (animTimer >= 1.0f) {
            animTimer = 0;
            animStage = 1;
        }
        return;
    }
    animTimer += dt;
    engine::Color faded = engine::WithAlpha(engine::WHITE, std::max(1.0f - animTimer, 0.0f));
    if (engine::SpriteRenderer* shown = sprite.Get()) shown->color = faded;
    if (engine::SpriteRenderer* mark = pointSprite.Get()) mark->color = faded;
    if (animTimer < 1.0f) return;
    isPlayAnim = false;
    GetNode()->SetActive(false);
    if (Game7Component* game = component.Get())
        if (engine::Node* mark = point.Get()) game->Complete(mark->Position());
}

void NeedleObject::PlayDestoryAnim() {
    // A second call would restart the animation.
    if (isDestory) return;
    isDestory = true;
    isPlayAnim = true;
    animTimer = 0;
    animStage = 0;
    if (auto* collider = GetNode()->GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
        collider->Destroy();
    }
}
