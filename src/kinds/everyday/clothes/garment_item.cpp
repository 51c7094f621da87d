/*
 * Switches a garment between a folded picture and an unfolded body, and keeps its touch box and
 * its platform in step with that. Touch and attach events lead to CheckState, which derives the
 * right state from how and to what the garment is attached; SetState passes on real changes to
 * ShowState. While the garment is dragged the attach events leave the state alone, and TouchUp
 * settles it. Subclasses supply the body through InitBody, built at the first unfold.
 */
#include "kinds/everyday/clothes/garment_item.h"

#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "framework/consts/layer_const.h"
#include "items/item_component_trigger.h"

namespace {

bool IsHanger(const BaseItem* item) {
    return item && item->itemData() && item->itemData()->type == ItemTypeConst::HANGER;
}

}  // namespace

void GarmentItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    body.Reset(model->Find("Body"));
    icon.Reset(model->Find("Icon"));
    if (icon) spriteAssets.Reset(icon->GetComponent<SpriteAssets>());
    // Called directly, because SetState(Fold) would return early: Fold is already the initial
    // state, yet nothing has been shown for it.
    ShowState();
}

void GarmentItem::SetFoldSprite(int id) {
    auto* renderer = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !spriteAssets) return;
    renderer->sprite = spriteAssets->GetSprite(std::to_string(id));
    // Raises the picture by half its height so that its lower edge rests on the origin: a sprite
    // 0.4 high moves up by 0.2. Without a sprite the icon stays at zero.
    float halfHeight = renderer->sprite ? renderer->sprite->size.y / 2 : 0.0f;
    icon->SetLocalPosition(glm::vec3(0.0f, halfHeight, 0.0f));
}

void GarmentItem::SetState(State value) {
    if (value == state) return;
    state = value;
    ShowState();
}

void GarmentItem::ShowState() {
    bool unfolded = state == State::Unfold;
    if (icon) icon->SetActive(!unfolded);
    // The flag is set before the call, so InitBody runs once even if it finds nothing to build.
    if (unfolded && !isInitBody) {
        isInitBody = true;
        InitBody();
    }
    if (body) body->SetActive(unfolded);
    FitCollider(state);
    // Folded, the garment is a little shelf for other garments.
    SetPlatformColliderEnable(!unfolded);
}

void GarmentItem::CheckState() {
    if (attachType == AttachType::Wear) {
        // The fold state is left as it was; it is worked out afresh once the garment is no longer
        // worn.
        GetNode()->SetActive(false);
        return;
    }
    // Undoes the hiding of an earlier wear before the new state is chosen.
    GetNode()->SetActive(true);
    BaseItem* parent = ParentItem();
    bool hangs = IsHanger(parent) || (parent && parent->ScriptType() == ItemScriptTypeConst::CLOTHING_MACHINE);
    SetState(hangs ? State::Unfold : State::Fold);
}

void GarmentItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void GarmentItem::TouchDown(TouchEventData& touch) {
    if (ChildItems().empty()) SetState(State::Unfold);
    BaseItem::TouchDown(touch);
}

void GarmentItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // Comes after the base, since CheckState reads the attachment and parent that the release may
    // have changed.
    CheckState();
}

void GarmentItem::OnContactEnter(engine::Collider* other) {
    if (isDrag && state == State::Unfold && other && other->Layer() == LayerConst::ITEM_COMPONENT) {
        // Swallows the contact with a hand trigger before the base sees it; other contacts go
        // through.
        auto* trigger = other->GetNode()->GetComponent<ItemComponentTrigger>();
        if (trigger && (trigger->type == ItemComponentTrigger::Type::LeftHand ||
                        trigger->type == ItemComponentTrigger::Type::RightHand))
            return;
    }
    BaseItem::OnContactEnter(other);
}

bool GarmentItem::CanPlaceItem(BaseItem* item) {
    // Together these tests let a folded garment carry one item at a time.
    if (state == State::Unfold || !ChildItems().empty()) return false;
    return BaseItem::CanPlaceItem(item);
}

bool GarmentItem::CanPlaceOnPlatform(BaseItem* platform) {
    if (!ChildItems().empty() && IsHanger(platform)) return false;
    return BaseItem::CanPlaceOnPlatform(platform);
}

void GarmentItem::OnReleaseAttachItem(BaseItem* oldParent) {
    BaseItem::OnReleaseAttachItem(oldParent);
    // A garment picked up off a hanger stays unfolded in the finger; TouchUp settles it.
    if (!isDrag) CheckState();
}

void GarmentItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    if (!isDrag) CheckState();
}
