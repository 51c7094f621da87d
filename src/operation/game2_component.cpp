/*
 * Lays three wounds in randomly chosen quadrants and turns taps on them into stitches. TouchDown
 * matches the hit node to a wound, CheckWound adds a stitch to that wound's list, and the list's
 * length decides when the wound is finished. The arrays wounds, sutures and WOUND_NUMS share one
 * index, so their order must stay the same.
 */
#include "operation/game2_component.h"

#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"
#include "operation/skin_quadrants.h"

namespace {

constexpr SkinQuadrants::Ranges WOUND_PLACES{{-0.9f, -0.7f}, {0.7f, 0.9f}, {1.8f, 2.3f}, {-1.2f, -0.8f}};

constexpr int WOUND_NUMS[Game2Component::WOUND_COUNT] = {Game2Component::WOUND_1_NUM, Game2Component::WOUND_2_NUM,
                                                         Game2Component::WOUND_3_NUM};

}  // namespace

void Game2Component::OnCreate() {
    FindBackButton();
    for (int i = 0; i < WOUND_COUNT; ++i)
        wounds[static_cast<size_t>(i)].Reset(Part(("Wound" + std::to_string(i + 1)).c_str()));
    sutureDemo.Reset(Part("SutureDemo"));
    std::vector<int> quadrants{0, 1, 2, 3};
    // Dropping one of four quadrants leaves as many as there are wounds: removing index 1 leaves
    // 0, 2 and 3.
    quadrants.erase(quadrants.begin() + engine::Random::Int(0, SkinQuadrants::COUNT - 1));
    std::vector<int> pool{0, 1, 2};
    for (int quadrant : quadrants) {
        // The wound for the quadrant is drawn without replacement. The pool holds 3, 2, then 1
        // entries, so the upper bound goes 2, 1, 0 and does not turn negative.
        size_t pick = static_cast<size_t>(engine::Random::Int(0, static_cast<int>(pool.size()) - 1));
        engine::Node* wound = wounds[static_cast<size_t>(pool[pick])].Get();
        pool.erase(pool.begin() + static_cast<long>(pick));
        // A missing wound has already left the pool, so its quadrant just stays bare.
        if (!wound) continue;
        wound->SetLocalPosition(GetWoundPosition(quadrant));
        wound->SetLocalRotation(SkinQuadrants::RandomTurn());
    }
}

glm::vec2 Game2Component::GetWoundPosition(int index) {
    return SkinQuadrants::RandomPosition(index, WOUND_PLACES);
}

size_t Game2Component::Stitches(int wound) const {
    // Wounds count from 1 here but the arrays from 0; a number out of range gives 0 stitches.
    return wound >= 1 && wound <= WOUND_COUNT ? sutures[static_cast<size_t>(wound - 1)].size() : 0;
}

void Game2Component::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    if (!hit || IsBackButton(hit)) return;
    for (size_t i = 0; i < wounds.size(); ++i)
        if (wounds[i] == hit->GetNode()) CheckWound(wounds[i].Get(), sutures[i], WOUND_NUMS[i], touch.curPos);
}

void Game2Component::CheckWound(engine::Node* wound, std::vector<engine::Handle<engine::Node>>& list, int woundNum,
                                glm::vec2 position) {
    if (static_cast<int>(list.size()) >= woundNum) return;
    AudioManager::Instance().PlaySound(AudioConst::SUTURE);
    // The entry counts even when there is no template to clone and the handle is empty, so the
    // wound can still be finished.
    list.emplace_back(CreateSuture(position, wound));
    // With five stitches needed, the first four taps return here and the fifth goes on to swap the
    // wound's sprite for its Complete node.
    if (static_cast<int>(list.size()) < woundNum) return;
    if (auto* sprite = wound->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    if (engine::Node* complete = wound->Find("Complete")) complete->SetActive(true);
    ShowFinished(wound->Position());
}

engine::Node* Game2Component::CreateSuture(glm::vec2 position, engine::Node* parent) {
    if (!sutureDemo) return nullptr;
    engine::Node* stitch = sutureDemo->Clone(GetNode());
    stitch->SetPosition(glm::vec3(position, static_cast<float>(parent->WorldZ())));
    // The touch point is a world position, so it is set before the stitch moves under the wound;
    // the local depth and turn follow because they are relative to the new parent.
    stitch->SetParent(parent, true);
    stitch->SetLocalZ(SPARKLE_Z);
    stitch->SetLocalRotation(static_cast<float>(engine::Random::Int(STITCH_MIN_TURN, STITCH_MAX_TURN)));
    stitch->SetActive(true);
    return stitch;
}
