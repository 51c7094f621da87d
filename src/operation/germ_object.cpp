/*
 * Plays a germ's exit in two stages, started by PlayDestoryAnim and advanced by Tick. One timer
 * runs from 0 to 1 in each stage and drives the height first, then the turn and the fade. The last
 * step asks the game for the sparkle and removes the node.
 */
#include "operation/germ_object.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "operation/game1_component.h"

void GermObject::PlayDestoryAnim() {
    if (isPlayAnim) return;
    engine::Node* own = GetNode();
    isPlayAnim = true;
    stage = 0;
    timer = 0;
    originalY = own->LocalPosition().y;
    targetY = originalY + RISE;
    // Without its collider the germ can't be hit again while it animates.
    if (auto* collider = own->GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
        collider->Destroy();
    }
    sprite.Reset(own->GetComponent<engine::SpriteRenderer>());
}

void GermObject::Tick() {
    if (!isPlayAnim) return;
    engine::Node* own = GetNode();
    float dt = engine::Time::Delta();
    if (stage == 0) {
        timer += RISE_RATE * dt;
        glm::vec3 at = own->LocalPosition();
        // After 0.25 s the timer is 0.5 and the germ is half a unit up; the cap stops a long frame
        // from overshooting.
        own->SetLocalPosition(glm::vec2(at.x, engine::Lerp(originalY, targetY, std::min(timer, 1.0f))));
        if (timer >= 1.0f) {
            stage = 1;
            timer = 0;
        }
        return;
    }
    timer += FADE_RATE * dt;
    curAngle += TURN_SPEED * dt;
    own->SetLocalRotation(curAngle);
    if (engine::SpriteRenderer* shown = sprite.Get()) shown->color.a = std::max(curAlpha - timer, 0.0f);
    if (timer < 1.0f) return;
    isPlayAnim = false;
    if (clr && box) clr->PlayCompleteEfc(box->Position());
    own->SetActive(false);
    own->Destroy();
}
