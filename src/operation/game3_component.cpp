/*
 * Wipes wounds clean by lowering their sprites' alpha while the cotton ball is dragged across
 * them. TouchDown decides whether the ball is held, and TouchMove then looks for a dirty wound
 * under the ball, wipes it, and moves the ball. The alpha is itself the record of progress, read
 * by WoundUnder and Dirt. The wiping sound is tied to audioPlayer: a filled handle means it is
 * playing.
 */
#include "operation/game3_component.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"
#include "operation/skin_quadrants.h"

namespace {

constexpr SkinQuadrants::Ranges WOUND_PLACES{{-1.6f, -0.8f}, {1.0f, 1.7f}, {0.7f, 3.0f}, {-1.8f, 0.3f}};

}  // namespace

void Game3Component::OnCreate() {
    FindBackButton();
    cottonBall.Reset(Part("CottonBall"));
    std::vector<int> quadrants{0, 1, 2, 3};
    for (int i = 0; i < WOUND_COUNT; ++i) {
        engine::Node* wound = Part(("Wound" + std::to_string(i + 1)).c_str());
        if (!wound) continue;
        wounds[static_cast<size_t>(i)].Reset(wound);
        // Wounds sit on a layer of their own, so the DEFAULT cast in TouchDown does not find them
        // in place of the ball, while WoundUnder casts on this layer alone.
        wound->SetLayer(LayerConst::ITEM_CHECK_AREA);
        woundSprites[static_cast<size_t>(i)].Reset(wound->GetComponent<engine::SpriteRenderer>());
        size_t pick = static_cast<size_t>(engine::Random::Int(0, static_cast<int>(quadrants.size()) - 1));
        int quadrant = quadrants[pick];
        // There are as many quadrants as wounds, and a used one is removed, so no two wounds share
        // a quadrant.
        quadrants.erase(quadrants.begin() + static_cast<long>(pick));
        wound->SetLocalPosition(GetWoundPosition(quadrant));
        wound->SetLocalRotation(SkinQuadrants::RandomTurn());
    }
}

engine::SpriteRenderer* Game3Component::WoundUnder(glm::vec2 point, bool& overWound) const {
    // A clean wound lying over a dirty one does not hide it, or the dirty one could never be wiped.
    overWound = false;
    // A zero direction makes the cast a test of what lies at the point itself.
    for (const engine::RaycastHit& hit : engine::PhysicsWorld::Raycast(
             point, glm::vec2(0.0f), TouchEventData::CAST_DISTANCE, engine::LayerBit(LayerConst::ITEM_CHECK_AREA)))
        for (size_t i = 0; hit.collider && i < wounds.size(); ++i) {
            if (wounds[i] != hit.collider->GetNode()) continue;
            overWound = true;
            engine::SpriteRenderer* sprite = woundSprites[i].Get();
            if (sprite && sprite->color.a > 0) return sprite;
        }
    return nullptr;
}

glm::vec2 Game3Component::GetWoundPosition(int index) {
    return SkinQuadrants::RandomPosition(index, WOUND_PLACES);
}

void Game3Component::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    touchWound.Reset();
    isTouchCottonBall = false;
    // Set for any linked press, so the first move measures its travel from here and not from an
    // earlier touch.
    lastTouchPoint = touch.curPos;
    if (!hit || IsBackButton(hit)) return;
    if (hit->GetNode() == cottonBall.Get()) {
        isTouchCottonBall = true;
        AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    }
}

void Game3Component::TouchMove(TouchEventData& touch) {
    if (!isTouchCottonBall || !cottonBall) return;
    touchWound.Reset();
    bool overWound = false;
    // The ball's position from before this move is tested; its new position is set further down
    // and counts at the next move.
    engine::SpriteRenderer* dirty = WoundUnder(glm::vec2(cottonBall->Position()), overWound);
    if (dirty) {
        touchWound.Reset(dirty);
        PlayWipeSound();
    } else if (!overWound) {
        // Over a clean wound neither branch runs, so a sound already playing goes on until the
        // ball is off all wounds.
        RemoveAudioPlayer();
    }
    if (engine::SpriteRenderer* wiped = touchWound.Get()) {
        // Two units of travel take 0.2 off the alpha, so 1.0 becomes 0.8 and ten units wipe a
        // wound clean. The finger's travel counts, even when the ball is held back at its bounds.
        float moveDis = glm::length(touch.curPos - lastTouchPoint) * WIPE_PER_UNIT;
        wiped->color.a = std::max(wiped->color.a - moveDis, 0.0f);
        if (wiped->color.a <= 0) {
            // Shows once per wound, since WoundUnder passes over a wound whose alpha has reached
            // 0.
            ShowFinished(wiped->GetNode()->Position());
            touchWound.Reset();
        }
    }
    // Subtracting two converted points cancels the parent's origin and leaves the finger's travel
    // in the space the ball is placed in.
    glm::vec2 change = cottonBall->Parent()->InverseTransformPoint(touch.curPos) -
                       cottonBall->Parent()->InverseTransformPoint(lastTouchPoint);
    glm::vec3 at = cottonBall->LocalPosition();
    cottonBall->SetLocalPosition(
        glm::vec2(std::clamp(at.x + change.x, MIN_X, MAX_X), std::clamp(at.y + change.y, MIN_Y, MAX_Y)));
    lastTouchPoint = touch.curPos;
}

float Game3Component::Dirt(int wound) const {
    const engine::SpriteRenderer* sprite =
        wound >= 1 && wound <= WOUND_COUNT ? woundSprites[static_cast<size_t>(wound - 1)].Get() : nullptr;
    // A missing wound or a number out of range reads as 0, the same as a clean one.
    return sprite ? sprite->color.a : 0.0f;
}

void Game3Component::PlayWipeSound() {
    // TouchMove calls this on each move over dirt; the check keeps it to one player at a time.
    if (audioPlayer) return;
    AudioManager& audio = AudioManager::Instance();
    audioPlayer.Reset(audio.CreateAudioPlayer(GetNode(), false));
    audio.PlayAudio(AudioConst::WIPE_1, true, audioPlayer.Get());
}

void Game3Component::RemoveAudioPlayer() {
    if (AudioPlayer* player = audioPlayer.Get()) AudioManager::Instance().RemoveAudio(player);
    audioPlayer.Reset();
}

void Game3Component::OnRemove() {
    OperationComponent::OnRemove();
    // Leaving the game in mid-wipe would otherwise leave the sound playing.
    RemoveAudioPlayer();
}
