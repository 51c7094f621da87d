/*
 * Switches the spray on and off by tap and, while it is on, grows one mound's plant after each
 * random wait. The mounds are looked up once, at the first opening, and kept in a list whose order
 * decides whose turn is next.
 */
#include "kinds/everyday/garden/sprinkler_item.h"

#include <glm/vec2.hpp>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "kinds/everyday/garden/mound_item.h"

namespace {

// The reach of the spray, from the sprinkler's foot, units.
constexpr glm::vec2 REACH_OFFSET{0.0f, 1.0f};
constexpr glm::vec2 REACH_SIZE{7.22f, 1.86f};

}  // namespace

void SprinklerItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (state == State::Open) {
        state = State::Close;
        StopDragEffect();
        return;
    }
    state = State::Open;
    timer = 0;
    ResetWaitTimer();
    if (!moundsFound) FindMounds();
    PlayDragEffect(SPRAY_DEPTH);
}

void SprinklerItem::ResetWaitTimer() {
    waitTimer = engine::Random::Range(MIN_WAIT, MAX_WAIT);
}

void SprinklerItem::FindMounds() {
    // Set even when nothing is found, so a mound that comes within reach later is not added.
    moundsFound = true;
    glm::vec2 centre = glm::vec2(GetNode()->Position()) + REACH_OFFSET;
    for (engine::Collider* hit :
         engine::PhysicsWorld::OverlapBox(centre, REACH_SIZE, 0, engine::LayerBit(LayerConst::ITEM))) {
        // The mound component is looked for on the parent of the collider's node.
        engine::Node* object = hit->GetNode() ? hit->GetNode()->Parent() : nullptr;
        auto* mound = object ? object->GetComponent<MoundItem>() : nullptr;
        // A mound hit through several colliders is listed once, so it gets a single turn.
        if (mound && !mounds.Contains(mound)) mounds.Add(mound);
    }
}

void SprinklerItem::LateTick() {
    BaseItem::LateTick();
    if (state != State::Open) return;
    timer += engine::Time::Delta();
    if (timer < waitTimer) return;
    timer = 0;
    ResetWaitTimer();
    WaterNextMound();
}

void SprinklerItem::WaterNextMound() {
    // Works on a snapshot because the list is reordered inside the loop. Mounds that cannot grow
    // are skipped and keep their place: with A, B, C, if A cannot grow and B does, the order
    // becomes A, C, B.
    for (MoundItem* mound : mounds.Snapshot()) {
        if (!mound->GrowUp()) continue;
        mounds.Remove(mound);
        mounds.Add(mound);  // its turn comes again after the others'
        return;
    }
}
