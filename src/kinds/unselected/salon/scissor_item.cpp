/*
 * Opens and closes two blades while the scissors are dragged, and gives a head held long enough
 * another hairstyle. The styles come from two numbers in the item's script parameters. Cutting and
 * snipping share the late tick but not their state: the contact times the cut, and the snip has
 * its own timer.
 */
#include "kinds/unselected/salon/scissor_item.h"

#include <string>

#include "characters/character_item.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/util/trace.h"
#include "items/parts/item_making.h"
#include "items/parts/script_params.h"

namespace {

constexpr double RIGHT_BLADE_Z = 0.00001;                 // the right blade lies behind the left
constexpr glm::vec3 EFFECT_OFFSET{0.0f, 2.8f, -0.0004f};  // from the character's feet: about her head
constexpr int BALD = 0;

}  // namespace

void ScissorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    auto range = ScriptParams::WholeNumbers(itemData() ? itemData()->scriptParams : std::string());
    // Without exactly two numbers both bounds stay 0, and NewHairId then answers bald.
    if (range && range->size() == 2) {
        minHairId = (*range)[0];
        maxHairId = (*range)[1];
    }
    leftScissor.Reset(model ? model->Find("Left") : nullptr);
    rightScissor.Reset(model ? model->Find("Right") : nullptr);
    if (!leftScissor || !rightScissor) Trace::LogWarning(Id() + " lacks a blade", GetNode());
    if (rightScissor) rightScissor->SetLocalZ(RIGHT_BLADE_Z);
}

int ScissorItem::NewHairId(int id) const {
    // The upper bound counts as outside the range, so 3 to 4 holds style 3 alone. Drawing again
    // for a head that already wears it would never end, hence the early answer.
    if (maxHairId - minHairId <= 1) {
        Trace::LogWarning("剪刀未配置可剪发型：" + Id(), GetNode());
        return BALD;
    }
    // Starting from the old style makes the loop draw at least once.
    int next = id;
    while (next == id) next = engine::Random::Int(minHairId, maxHairId);
    return next;
}

void ScissorItem::OnItemCompTriggerEnter(const ColliderData& c) {
    BaseItem::OnItemCompTriggerEnter(c);
    head.Enter(c);
}

void ScissorItem::OnItemCompTriggerExit(const ColliderData& c) {
    BaseItem::OnItemCompTriggerExit(c);
    head.Exit(c);
}

void ScissorItem::LateTick() {
    BaseItem::LateTick();
    float dt = engine::Time::Delta();
    if (CharacterItem* cut = head.Worked(dt)) {
        cut->SetHair(NewHairId(cut->GetHairId()));
        glm::vec3 at = cut->GetNode()->Position() + EFFECT_OFFSET;
        ItemMaking::Pop(at, ItemMaking::PUFF_SECONDS);
        ItemMaking::Sparkle(at, ItemMaking::SPARKLE_SECONDS);
    }
    // Checked after the cut, which does not depend on the blades moving.
    if (!playAnim) return;
    animTimer += dt;
    // One snip at 0.1, 0.2, 0.3 and 0.4 seconds stands at 10, 20, 10 and 0 degrees; past that the
    // timer starts over.
    if (animTimer <= SNIP_HALF)
        TurnBlades(animTimer / SNIP_HALF * SNIP_ANGLE);
    else if (animTimer <= 2 * SNIP_HALF)
        TurnBlades(SNIP_ANGLE - (animTimer - SNIP_HALF) / SNIP_HALF * SNIP_ANGLE);
    else
        animTimer = 0;
}

void ScissorItem::TurnBlades(float angle) {
    if (leftScissor) leftScissor->SetLocalRotation(-angle);
    if (rightScissor) rightScissor->SetLocalRotation(angle);
}

void ScissorItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    // A touch that has not begun a drag leaves the blades still.
    if (!isDrag) return;
    playAnim = true;
    animTimer = 0;
}

void ScissorItem::TouchUp(TouchEventData& touch) {
    // The snip is stopped before the blades are closed, so the next late tick does not open them
    // again.
    playAnim = false;
    head.Clear();
    TurnBlades(0);
    BaseItem::TouchUp(touch);
}
