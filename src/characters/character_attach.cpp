// What a character takes on its hands, head, face, body and legs, and where a dropped character goes: the drawer, a
// seat under its feet, a bed under its body, else wherever an item would.
#include "characters/character_item.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"
#include "items/depth_system.h"
#include "items/item_registry.h"

namespace {

using TriggerType = ItemComponentTrigger::Type;
using Attach = BaseItem::AttachType;
using HandState = CharacterParts::Hand::State;

constexpr glm::vec2 HAT_GROUND_FROM{0.0f, -0.48f};  // from the feet: a hat that comes off lands just in front of them

// Head and face items can change how tall the character is, so AttachItem and ReleaseAttachItem
// both use this to decide whether the height is measured again.
bool IsHeadType(Attach type) {
    return type == Attach::PutHead || type == Attach::PutFace;
}

}  // namespace

// --- while an item is dragged over a part ---

void CharacterItem::OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    // The item that carries the character is ignored, so a seat she already sits on is not taken
    // as a new target while her parts overlap it.
    if (!item || !trigger || item == ParentItem()) return;
    switch (trigger->type) {
        case TriggerType::Mouth:
            // The expression goes back to Default first and the mouth opens on top of it. The exit
            // handler closes the mouth again but leaves the expression as it was set here.
            if (item->CanEat() && !IsAsleep() && face) {
                face->ChangeAnimation(FaceState::Default);
                face->SetMouthState(MouthState::Open);
            }
            return;
        case TriggerType::LeftHand:
        case TriggerType::RightHand: {
            auto* hand = trigger->type == TriggerType::LeftHand ? leftHand.get() : rightHand.get();
            if (hand && item->itemData() && item->itemData()->canHold && hand->IsFree() && !IsAsleep())
                hand->targetItem.Reset(item);
            return;
        }
        case TriggerType::LeftLeg:
        case TriggerType::RightLeg:
            // Both legs record the seat whichever foot touched it, because TrySit asks the left
            // leg alone. Without this, a seat met by the right foot only would never be sat on.
            if (isDrag && !isInSBArea && item->CanSit())
                for (auto* leg : {leftLeg.get(), rightLeg.get()})
                    if (leg) leg->AddTargetItem(item);
            return;
        default:
            return;
    }
}

void CharacterItem::OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger) return;
    switch (trigger->type) {
        case TriggerType::LeftHand:
        case TriggerType::RightHand: {
            auto* hand = trigger->type == TriggerType::LeftHand ? leftHand.get() : rightHand.get();
            // A hand remembers one target, so an item leaving may clear it only if it is that
            // target. If A is the target and B merely passes over the hand, B's exit leaves A in
            // place.
            if (hand && hand->targetItem == item) hand->targetItem.Reset();
            return;
        }
        case TriggerType::Mouth:
            if (item->CanEat() && !IsAsleep() && face) face->SetMouthState(MouthState::Normal);
            return;
        case TriggerType::LeftLeg:
        case TriggerType::RightLeg:
            // Unlike on entry, neither the drag nor the side bar is asked about, so a seat
            // recorded during a drag is still forgotten when the drag has ended before the exit
            // arrives.
            for (auto* leg : {leftLeg.get(), rightLeg.get()})
                if (leg) leg->RemoveTargetItem(item);
            return;
        default:
            return;
    }
}

// Returns the node that the item now hangs on, or null when it was refused. Each attachment here
// passes updatePosition as false, so AttachItem sets the parent and the looks but does not apply
// the offsets from the item's data.
engine::Node* CharacterItem::OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger) {
    if (!item || !trigger || IsAsleep() || !item->itemData()) return nullptr;
    const ItemData& config = *item->itemData();
    switch (trigger->type) {
        case TriggerType::LeftHand:
        case TriggerType::RightHand: {
            bool left = trigger->type == TriggerType::LeftHand;
            CharacterParts::Hand* hand = left ? leftHand.get() : rightHand.get();
            if (!hand) return nullptr;
            // An item that can go on the arm is worn there and never gripped. This is asked before
            // the full-hand test, so a bracelet-like item still goes on while the hand holds
            // something.
            if (config.canPutHand)
                return AttachItem(item, DepthType::Front, left ? Attach::PutLeftHand : Attach::PutRightHand, false)
                           ? hand->lowerArm.Get()
                           : nullptr;
            if (hand->TakeItem()) return nullptr;
            return AttachItem(item, DepthType::Front, left ? Attach::LeftHandTake : Attach::RightHandTake, false)
                       ? hand->takePoint.Get()
                       : nullptr;
        }
        case TriggerType::LeftLeg:
        case TriggerType::RightLeg: {
            bool left = trigger->type == TriggerType::LeftLeg;
            CharacterParts::Leg* leg = left ? leftLeg.get() : rightLeg.get();
            if (!leg) return nullptr;
            return AttachItem(item, DepthType::Ahead, left ? Attach::PutLeftLeg : Attach::PutRightLeg, false)
                       ? leg->lowerLeg.Get()
                       : nullptr;
        }
        case TriggerType::Head:
        case TriggerType::Face: {
            Attach type = trigger->type == TriggerType::Head ? Attach::PutHead : Attach::PutFace;
            if (!head || !AttachItem(item, DepthType::Front, type, false)) return nullptr;
            // Runs only once the new hat is attached: a refused hat leaves the old one on, and the
            // new one already counts when ReleaseAttachItem decides whether the hair may show
            // again. Items on the head without canPutHead push nothing off.
            if (type == Attach::PutHead && item->itemData()->canPutHead) TakeOffHatsBut(item);
            return head->Transform();
        }
        case TriggerType::Body:
            return body && AttachItem(item, DepthType::Front, Attach::PutBody, false) ? body->Transform() : nullptr;
        default:
            return nullptr;
    }
}

// --- attaching and releasing ---

bool CharacterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    // Every refusal comes before anything is re-parented: a loop, a second parent, or a kept item in the drawer.
    if (!item || item->ParentItem() || !CanHangItem(item) || !archiveData || !item->Depth() || !item->itemData())
        return false;
    const ItemData& config = *item->itemData();
    if (archiveData->layer == GameConst::LAYER_STORAGE_BOX && config.dontPutOtherScene) return false;
    // A character drawn without a head or body still carries what goes there, on its model.
    engine::Node* whole = model ? model.Get() : GetNode();

    // With updatePosition true the item is set at once to the offsets in its data; with false its
    // local position is left alone. Angles, flips and hidden clothes are applied in both cases.
    // ReleaseAttachItem has to undo whatever a case changes here on the character, so the two
    // switches must be edited together.
    switch (type) {
        case Attach::LeftHandTake:
        case Attach::RightHandTake: {
            bool left = type == Attach::LeftHandTake;
            CharacterParts::Hand* hand = left ? leftHand.get() : rightHand.get();
            if (!hand || !hand->takePoint || hand->TakeItem()) return false;
            // The hand's pose matters only for an item given without placing it. A call that also
            // places the item, with updatePosition true, goes through in any pose as long as the
            // hand is empty.
            if (!updatePosition && hand->state != HandState::Default) return false;
            hand->SetTakeItem(item);
            item->SetParent(hand->takePoint.Get());
            // ReleaseAttachItem flips the item back under the same test, holdFlip and the left
            // hand. If the two tests drift apart, items leave the hand mirrored.
            if (config.holdFlip && left) item->FlipHorizontal(false);
            item->SetLocalRotation(static_cast<float>(config.holdAngle));
            if (updatePosition) item->SetLocalPosition(config.holdX, config.holdY);
            break;
        }
        case Attach::PutHead:
        case Attach::PutFace: {
            bool onHead = type == Attach::PutHead;
            item->SetParent(head ? head->Transform() : whole);
            item->SetLocalRotation(static_cast<float>(onHead ? config.putHeadAngle : config.putFaceAngle));
            // Front and back hair are hidden as whole parts, however many worn items ask for it.
            // No count is kept; on release the remaining items are looked through instead.
            if (config.hideHair)
                for (auto* hair : {frontHair.get(), backHair.get()})
                    if (hair) hair->Transform()->SetActive(false);
            if (updatePosition) {
                item->SetLocalPosition(onHead ? config.putHeadX : config.putFaceX,
                                       onHead ? config.putHeadY : config.putFaceY);
                item->SetLocalScale({1, 1});
            }
            break;
        }
        case Attach::PutBody:
            item->SetParent(body ? body->Transform() : whole);
            if (updatePosition) item->SetLocalPosition(config.putBodyX, config.putBodyY);
            break;
        // A worn garment gets no offset, even when updatePosition is true.
        case Attach::Wear:
            item->SetParent(body ? body->Transform() : whole);
            break;
        case Attach::PutLeftHand:
        case Attach::PutRightHand: {
            bool left = type == Attach::PutLeftHand;
            CharacterParts::Hand* hand = left ? leftHand.get() : rightHand.get();
            // Unlike the head and body cases there is no falling back to the model: without a
            // lower arm the item is refused. The leg case below does the same.
            if (!hand || !hand->lowerArm) return false;
            item->SetParent(hand->lowerArm.Get());
            if (config.hideTops && hand->lowerArmClothing) hand->lowerArmClothing->SetActive(false);
            if (config.putHandFlip && left) item->FlipHorizontal(false);
            if (updatePosition) item->SetLocalPosition(config.putHandX, config.putHandY);
            break;
        }
        case Attach::PutLeftLeg:
        case Attach::PutRightLeg: {
            CharacterParts::Leg* leg = type == Attach::PutLeftLeg ? leftLeg.get() : rightLeg.get();
            if (!leg || !leg->lowerLeg) return false;
            item->SetParent(leg->lowerLeg.Get());
            item->SetLocalRotation(static_cast<float>(config.putLegAngle));
            if (config.hidePants && leg->lowerLegClothing) leg->lowerLegClothing->SetActive(false);
            if (config.hideShoes && leg->shoe) leg->shoe->SetActive(false);
            if (updatePosition) item->SetLocalPosition(config.putLegX, config.putLegY);
            break;
        }
        default:
            return BaseItem::AttachItem(item, depthType, type, updatePosition);
    }
    // The base runs last, after the item has its new parent, and its answer is the one returned.
    // Types without a case above, such as sitting and lying, go straight to it and skip the
    // height.
    bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    if (IsHeadType(type)) CalculateHeight();
    if (attached && type == Attach::PutLeftHand && updatePosition) item->SetLocalScale(item->GetLocalScale());
    return attached;
}

// A new hat takes the old one's place, as a new top does: the old one falls to the floor at her feet.
void CharacterItem::TakeOffHatsBut(const BaseItem* hat) {
    glm::vec2 feet = glm::vec2(GetNode()->Position());
    for (BaseItem* child : ChildItems()) {
        // The new hat is already among the children, so it has to be skipped by pointer. Face
        // items and head items without canPutHead stay on.
        if (child == hat || child->GetAttachType() != Attach::PutHead || !child->itemData() ||
            !child->itemData()->canPutHead)
            continue;
        // Released before it is dropped, so that it falls as a free item and not as a child of her
        // head. With the feet at (2.0, 1.0) it is sent to (2.0, 0.52).
        ReleaseAttachItem(child);
        child->DropDown(feet + HAT_GROUND_FROM, false);
    }
}

// Tells whether another item on the same part still needs something hidden. The item being
// released is passed as `except` because it is still a child at that moment. The type must match
// exactly, so the left arm never answers for the right.
bool CharacterItem::OtherChildHas(const BaseItem* except, AttachType type, bool ItemData::*flag) const {
    for (BaseItem* child : ChildItems())
        if (child != except && child->GetAttachType() == type && child->itemData() && child->itemData()->*flag)
            return true;
    return false;
}

bool CharacterItem::OtherHeadChildHidesHair(const BaseItem* except) const {
    // Head and face items hide the same hair, so both places are asked. If a hat and a mask both
    // hide it, taking off the hat leaves it hidden and taking off the mask as well brings it back.
    return OtherChildHas(except, Attach::PutHead, &ItemData::hideHair) ||
           OtherChildHas(except, Attach::PutFace, &ItemData::hideHair);
}

void CharacterItem::ReleaseAttachItem(BaseItem* item) {
    if (!item || item->ParentItem() != this) return;
    const ItemData* config = item->itemData();
    // Read before the base release, since the height test at the end still needs to know where the
    // item was.
    AttachType type = item->GetAttachType();
    switch (type) {
        case Attach::LeftHandTake:
        case Attach::RightHandTake: {
            bool left = type == Attach::LeftHandTake;
            CharacterParts::Hand* hand = left ? leftHand.get() : rightHand.get();
            // A mismatch only skips the work on the hand; the base release below still runs.
            if (!hand || hand->TakeItem() != item) break;
            // The angle is read while the item still hangs on the hand and written back after it
            // has moved to the scene layer, so it does not turn visibly when the arm's rotation no
            // longer applies.
            float angle = item->GetRotation();
            if (ItemRegistry* registry = ItemRegistry::Current())
                registry->AttachItemToLayer(item, GameConst::LAYER_SCENE);
            hand->SetTakeItem(nullptr);
            item->SetRotation(angle);
            if (config && config->holdFlip && left) item->FlipHorizontal(true);
            break;
        }
        case Attach::PutHead:
        case Attach::PutFace:
            if (config && config->hideHair && !OtherHeadChildHidesHair(item))
                for (auto* hair : {frontHair.get(), backHair.get()})
                    if (hair) hair->Transform()->SetActive(true);
            break;
        case Attach::PutLeftHand:
        case Attach::PutRightHand: {
            bool left = type == Attach::PutLeftHand;
            CharacterParts::Hand* hand = left ? leftHand.get() : rightHand.get();
            if (hand && config && config->hideTops && hand->lowerArmClothing &&
                !OtherChildHas(item, type, &ItemData::hideTops))
                hand->lowerArmClothing->SetActive(true);
            if (config && config->putHandFlip && left) item->FlipHorizontal(true);
            break;
        }
        case Attach::PutLeftLeg:
        case Attach::PutRightLeg: {
            CharacterParts::Leg* leg = type == Attach::PutLeftLeg ? leftLeg.get() : rightLeg.get();
            // Trousers and shoe are judged separately: with two items on this leg, one hiding both
            // and one hiding the shoe, releasing the first shows the trousers and keeps the shoe
            // hidden.
            if (leg && config && config->hidePants && leg->lowerLegClothing &&
                !OtherChildHas(item, type, &ItemData::hidePants))
                leg->lowerLegClothing->SetActive(true);
            if (leg && config && config->hideShoes && leg->shoe && !OtherChildHas(item, type, &ItemData::hideShoes))
                leg->shoe->SetActive(true);
            break;
        }
        default:
            break;
    }
    BaseItem::ReleaseAttachItem(item);
    if (IsHeadType(type)) CalculateHeight();
}

void CharacterItem::OnReleaseAttachItem(BaseItem* oldParent) {
    // This is the character's own release from a seat, bed or other carrier, not that of an item
    // she carries.
    BaseItem::OnReleaseAttachItem(oldParent);
    ChangeFaceAnimation(FaceState::Default);
}

bool CharacterItem::CanPutHead() {
    return !IsAsleep();
}

bool CharacterItem::CanPutFace() {
    return !IsAsleep();
}

bool CharacterItem::CanPutBody() {
    return !IsAsleep();
}

int CharacterItem::CalculateAngle() {
    // Lying right is the mirror of lying left. LieCenter has no angle of its own here and takes
    // the base's; BabyItem answers for its baby bed before it defers to this.
    if (attachType == Attach::LieLeft) return LIE_LEFT_ANGLE;
    if (attachType == Attach::LieRight) return -LIE_LEFT_ANGLE;
    return BaseItem::CalculateAngle();
}

bool CharacterItem::CanUseBandage(ItemComponentTrigger* trigger) {
    if (!trigger) return false;
    AttachType tested;
    switch (trigger->type) {
        case TriggerType::LeftHand:
            tested = Attach::PutLeftHand;
            break;
        case TriggerType::RightHand:
            tested = Attach::PutRightHand;
            break;
        case TriggerType::LeftLeg:
            tested = Attach::PutLeftLeg;
            break;
        case TriggerType::RightLeg:
            tested = Attach::PutRightLeg;
            break;
        case TriggerType::Head:
        case TriggerType::Face:
            // Head and face count as one place for bandages. With one on the head, a try on the
            // face passes the loop below but is refused by the last one, which looks for PutHead.
            tested = Attach::PutHead;
            for (BaseItem* child : ChildItems())
                if (child->ScriptType() == ItemScriptTypeConst::BANDAGE && child->GetAttachType() == Attach::PutFace)
                    return false;
            break;
        default:
            return false;
    }
    for (BaseItem* child : ChildItems())
        if (child->ScriptType() == ItemScriptTypeConst::BANDAGE && child->GetAttachType() == tested) return false;
    return true;
}

// --- where a dropped character goes ---

void CharacterItem::CheckColls() {
    // The order decides when several fit: the drawer wins over a seat, and a seat over a bed. Each
    // attempt returns false if it did not take her, which lets the next one try; other script
    // types go straight to the base.
    if (ScriptType() == ItemScriptTypeConst::CHARACTER && (TryStore() || TrySit() || TryLie())) return;
    BaseItem::CheckColls();
}

bool CharacterItem::TryStore() {
    bool touchesDrawer = false;
    // Entries can be empty, so the list having a size is not enough; one that still refers to
    // something is.
    for (const auto& c : storageBoxColls) touchesDrawer |= static_cast<bool>(c);
    ItemRegistry* registry = ItemRegistry::Current();
    if (!touchesDrawer || !registry) return false;
    registry->AttachItemToLayer(this, GameConst::LAYER_STORAGE_BOX);
    // AttachItem refuses dontPutOtherScene items only once she is in the drawer, so those she
    // already carries are dealt with here, after the layer has changed.
    CheckDontPutOtherSceneItem();
    return true;
}

bool CharacterItem::TrySit() {
    BaseItem* seat = leftLeg ? leftLeg->FirstTarget() : nullptr;
    if (!seat || !seat->CanSit() || !seat->itemData()) return false;
    // A seat that refuses her ends the attempt before anything has moved, and TryLie gets its
    // turn.
    if (!seat->AttachItem(this, DepthType::Front, Attach::Sit, false)) return false;
    glm::vec2 at = glm::vec2(GetNode()->Position());
    // Her node goes this far below the sitting point. With a gap of 0.3 and a point at height 1.5,
    // for example, it ends at 1.2.
    glm::vec2 gap{0, SIT_Y_GAP};
    switch (seat->itemData()->sitType) {
        case ItemData::SIT_TYPE::Point:
            FreeFall(at, glm::vec2(seat->GetSitPoint()->Position()) - gap, true);
            break;
        case ItemData::SIT_TYPE::PointLocal:
            // No fall here: the record gets the position in the scene, while the node is moved at
            // once to an offset in its local space.
            SetArchiveDataPosition(glm::vec2(seat->GetSitPoint()->Position()) - gap);
            MoveToLocalPosition(-gap);
            break;
        default: {
            // The search starts at sitting height, one gap above the node, and the gap is taken
            // off again from the result. When no place fits, the seat's model, or else its node,
            // gives the target; she is attached by then, so the sit still counts.
            PlacePointData place = CheckPlatform(at + gap, LayerConst::PLATFORM, seat->GetPlatform(), false, true, 0);
            glm::vec2 to = place.result
                               ? place.position
                               : glm::vec2(seat->Model() ? seat->Model()->Position() : seat->GetNode()->Position());
            FreeFall(at, to - gap, true);
            break;
        }
    }
    return true;
}

bool CharacterItem::TryLie() {
    float ownY = GetNode()->Position().y;
    // A copy is walked, as attaching may change the list of touched platforms during the loop.
    for (const ColliderData& c : std::vector<ColliderData>(platformColls)) {
        BaseItem* bed = c.item.Get();
        engine::Collider* hit = c.coll.Get();
        // A bed counts only if its collider's node is not above her own: at height 1.0, one at 0.8
        // or 1.0 is considered and one at 1.2 is passed over.
        if (!bed || !hit || hit->GetNode()->Position().y > ownY || !bed->CanLie() || !bed->itemData()) continue;
        AttachType type;
        switch (bed->itemData()->lieType) {
            case GameConst::LIE_LEFT:
                type = Attach::LieLeft;
                break;
            case GameConst::LIE_RIGHT:
                type = Attach::LieRight;
                break;
            case GameConst::LIE_CENTER:
                type = Attach::LieCenter;
                break;
            default:
                // Goes on to the next platform, so a bed with an unknown lying type does not stop
                // the search.
                continue;
        }
        if (!bed->AttachItem(this, DepthType::Ahead, type, false)) continue;
        // The target is the bed's lying point itself, with no gap and no platform search. The type
        // given to AttachItem is what CalculateAngle turns into her angle.
        FreeFall(glm::vec2(GetNode()->Position()), glm::vec2(bed->GetLiePoint()->Position()), false);
        return true;
    }
    return false;
}
