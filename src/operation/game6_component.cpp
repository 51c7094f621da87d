/*
 * Runs a syringe through two stages: it is first dragged onto a target, then emptied by pulling
 * its plunger down. isMoveComplete marks the passage from the first stage to the second, and
 * isComplete the end. TouchDown picks the action from these flags and the node hit, and TouchMove
 * carries it out. Between docking and emptying, tapping the syringe changes the liquid's colour.
 */
#include "operation/game6_component.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"

const std::array<engine::Color, Game6Component::COLOR_COUNT> Game6Component::COLORS{
    engine::Color::FromBytes(227, 81, 82),   engine::Color::FromBytes(255, 151, 57),
    engine::Color::FromBytes(197, 176, 255), engine::Color::FromBytes(45, 170, 173),
    engine::Color::FromBytes(255, 223, 87),  engine::Color::FromBytes(82, 220, 180)};

void Game6Component::OnCreate() {
    FindBackButton();
    needleTubing.Reset(Part("NeedleTubing"));
    target.Reset(Part("Target"));
    if (engine::Node* syringe = needleTubing.Get()) {
        water.Find(syringe);
        pole.Reset(syringe->Find("Pole"));
        if (engine::SpriteRenderer* liquid = water.Renderer()) liquid->color = COLORS[0];
    }
    if (engine::Node* spot = target.Get())
        spot->SetLocalPosition(glm::vec2(engine::Random::Range(MIN_X, MAX_X), engine::Random::Range(MIN_Y, MAX_Y)));
    // The plunger cannot be grabbed before the syringe is docked; TouchMove switches its collider
    // back on then.
    if (engine::Node* plunger = pole.Get())
        if (auto* collider = plunger->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // Brings the liquid and the plunger into line with the starting fill before any touch.
    SetFillAmount(fillAmount);
}

void Game6Component::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    isMoving = isTouching = false;
    lastTouchPoint = touch.curPos;
    if (!hit || IsBackButton(hit)) return;
    if (hit->GetNode() == needleTubing.Get()) {
        // The same press means two things: before docking it starts a drag, afterwards it steps
        // the colour. Once the syringe is empty it does nothing.
        if (!isMoveComplete) {
            isMoving = true;
        } else if (!isComplete) {
            AudioManager::Instance().PlaySound(AudioConst::BTN_1);
            ChangeColor();
        }
    } else if (hit->GetNode() == pole.Get() && !isComplete) {
        isTouching = true;
    }
}

void Game6Component::ChangeColor() {
    // The remainder wraps the index from the last colour back to the first.
    curColorIndex = (curColorIndex + 1) % COLOR_COUNT;
    if (engine::SpriteRenderer* liquid = water.Renderer()) liquid->color = COLORS[static_cast<size_t>(curColorIndex)];
}

void Game6Component::TouchMove(TouchEventData& touch) {
    // Taken in this node's local space and used by both the syringe drag and the plunger pull.
    glm::vec2 change =
        GetNode()->InverseTransformPoint(touch.curPos) - GetNode()->InverseTransformPoint(lastTouchPoint);
    engine::Node* syringe = needleTubing.Get();
    if (isMoving && syringe && target) {
        glm::vec3 at = syringe->LocalPosition();
        float newX = std::clamp(at.x + change.x, MIN_X, MAX_X);
        float newY = std::clamp(at.y + change.y, MIN_Y, MAX_Y);
        glm::vec3 spot = target->LocalPosition();
        // The clamped position is tested on both axes, and a hit places the syringe exactly on the
        // target.
        if (std::abs(newX - spot.x) < SNAP_DISTANCE && std::abs(newY - spot.y) < SNAP_DISTANCE) {
            syringe->SetLocalPosition(glm::vec2(spot));
            if (engine::Node* plunger = pole.Get())
                if (auto* collider = plunger->GetComponent<engine::Collider>()) collider->SetEnabled(true);
            isMoveComplete = true;
            // Ends the drag at once, so further moves of the same touch do not pull the syringe
            // off the target.
            isMoving = false;
            AudioManager::Instance().PlaySound(AudioConst::EMBED);
        } else {
            syringe->SetLocalPosition(glm::vec2(newX, newY));
        }
    }
    // Only downward travel counts; moving back up does not refill the syringe.
    if (isTouching && change.y < 0) {
        // One local unit of travel equals a full syringe. At a fill of 0.3, a change of -0.4 gives
        // -0.1, which is clamped to 0 and ends the game.
        SetFillAmount(fillAmount + change.y);
        if (fillAmount <= 0) {
            isTouching = false;
            isComplete = true;
            if (syringe) ShowFinished(syringe->Position());
        }
    }
    lastTouchPoint = touch.curPos;
}

void Game6Component::TouchUp(TouchEventData&) {
    // Letting go keeps the syringe's place and the fill, so the next touch carries on from there.
    isMoving = isTouching = false;
}

void Game6Component::SetFillAmount(float val) {
    // The clamp keeps the liquid and plunger within their travel however large the step.
    fillAmount = std::clamp(val, 0.0f, 1.0f);
    water.SetFill(fillAmount);
    // At fill 0 the plunger rests at PLUNGER_EMPTY_Y, at 0.5 it is half of PLUNGER_TRAVEL away
    // from there, and its x is kept.
    if (engine::Node* plunger = pole.Get())
        plunger->SetLocalPosition(glm::vec2(plunger->LocalPosition().x, fillAmount * PLUNGER_TRAVEL + PLUNGER_EMPTY_Y));
}
