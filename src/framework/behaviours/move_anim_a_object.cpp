/*
 * Plays a one-way sequence on the node: PlayAnim resets the state and LateTick works through the
 * stages, one branch a frame. SetPoints and OnCreate have to come before PlayAnim, which needs
 * both the points and the renderer.
 */
#include "framework/behaviours/move_anim_a_object.h"

#include <glm/geometric.hpp>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

void MoveAnimAObject::OnCreate() {
    spriteRender.Reset(GetNode()->GetComponent<engine::SpriteRenderer>());
}

void MoveAnimAObject::PlayAnim() {
    if (points.size() < 2 || !spriteRender) return;
    isPlay = true;
    stage = FADE_IN;
    curPointIndex = 1;
    SetSpriteAlpha(0);
    GetNode()->SetLocalPosition(glm::vec3(points[0], 0));
}

void MoveAnimAObject::SetSpriteAlpha(float alpha) {
    curAlpha = alpha;
    if (engine::SpriteRenderer* renderer = spriteRender.Get())
        renderer->color = engine::WithAlpha(engine::WHITE, alpha);
}

void MoveAnimAObject::DestroySelf() {
    GetNode()->Destroy();
}

void MoveAnimAObject::LateTick() {
    if (!isPlay) return;
    float dt = engine::Time::Delta();
    if (stage == FADE_IN) {
        // Alpha changes by 1 a second, so a fade takes about one second whatever `speed` is.
        SetSpriteAlpha(curAlpha + dt);
        if (curAlpha >= 1) stage = TRAVEL;
    } else if (stage == TRAVEL) {
        glm::vec2 at(GetNode()->LocalPosition());
        glm::vec2 target = points[curPointIndex];
        glm::vec2 toTarget = target - at;
        float step = speed * dt;
        float distance = glm::length(toTarget);
        // Within one step the target itself is taken: at speed 2 and dt 0.1 a point 0.15 away is
        // reached exactly. That also avoids dividing by a distance of 0 and lets the equality test
        // below succeed.
        glm::vec2 next = distance <= step ? target : at + toTarget / distance * step;
        GetNode()->SetLocalPosition(glm::vec3(next, 0));
        if (next == target && ++curPointIndex >= points.size()) stage = FADE_OUT;
    } else if (stage == FADE_OUT) {
        SetSpriteAlpha(curAlpha - dt);
        if (curAlpha <= 0) {
            stage = DONE;
            isPlay = false;
            DestroySelf();
        }
    }
}
