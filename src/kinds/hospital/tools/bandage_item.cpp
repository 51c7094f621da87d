/*
 * Derives one of six states from where the bandage is and shows the look that fits. The enter and
 * exit callbacks maintain contact, and CheckState reads attachType once a character is the parent,
 * or else the contact. ScriptCheckCollsStart attaches the bandage to the touched part and places
 * it, after which OnAttachItemComplete derives the state again. SetState is where state is
 * written, together with the model and the collider.
 */
#include "kinds/hospital/tools/bandage_item.h"

#include <cmath>
#include <glm/vec3.hpp>

#include "characters/character_item.h"
#include "characters/parts/hand.h"
#include "characters/parts/leg.h"
#include "characters/patient_part.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "items/item_component_trigger.h"
#include "items/parts/box_shape.h"
#include "items/parts/item_making.h"
#include "items/parts/latest_contact.h"

namespace {

using Type = ItemComponentTrigger::Type;
using State = BandageItem::State;

// A face does not count, so wrapping the head takes contact with the Head trigger itself.
bool IsWrappable(Type type) {
    return type == Type::LeftHand || type == Type::RightHand || type == Type::LeftLeg || type == Type::RightLeg ||
           type == Type::Head;
}

}  // namespace

void BandageItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    contact.Clear();
}

void BandageItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // ScriptCheckCollsStart needs the contact, so it is cleared only after the base class has
    // handled the release.
    contact.Clear();
    CheckState();
}

void BandageItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    ItemComponentTrigger* trigger = collData.trigger.Get();
    CharacterItem* patient = PatientPart::Character(trigger);
    // Refused parts never enter contact, so they can neither change the look nor be attached to.
    if (!patient || !IsWrappable(trigger->type) || !patient->CanUseBandage(trigger)) return;
    if (contact.Enter(trigger)) CheckState();
}

void BandageItem::OnItemCompTriggerExit(const ColliderData& collData) {
    if (contact.Exit(collData.trigger.Get())) CheckState();
}

void BandageItem::CheckState() {
    // Once worn, the place of attachment decides and contacts are ignored, so brushing against
    // another part does not reshape the bandage.
    if (ParentIsCharacter()) {
        switch (attachType) {
            case AttachType::PutHead:
            case AttachType::PutFace:
                return SetState(State::Head);
            case AttachType::PutLeftHand:
                return SetState(State::LeftHand);
            case AttachType::PutRightHand:
                return SetState(State::RightHand);
            case AttachType::PutLeftLeg:
                return SetState(State::LeftLeg);
            case AttachType::PutRightLeg:
                return SetState(State::RightLeg);
            default:
                return;
        }
    }
    ItemComponentTrigger* shown = contact.Target();
    CharacterItem* patient = PatientPart::Character(shown);
    // The character is asked again, because the part may have been taken since the contact began.
    if (!patient || !patient->CanUseBandage(shown)) return SetState(State::Normal);
    switch (shown->type) {
        case Type::LeftHand:
            return SetState(State::LeftHand);
        case Type::RightHand:
            return SetState(State::RightHand);
        case Type::LeftLeg:
            return SetState(State::LeftLeg);
        case Type::RightLeg:
            return SetState(State::RightLeg);
        case Type::Head:
        case Type::Face:
            return SetState(State::Head);
        default:
            return SetState(State::Normal);
    }
}

void BandageItem::SetState(State val) {
    // Without a model the state is not recorded either, so a later call with the same value can
    // still apply it.
    if (val == state || !model) return;
    state = val;
    const char* name = "Normal";
    switch (state) {
        case State::Head:
            name = "Head";
            break;
        case State::LeftHand:
        case State::RightHand:
            name = "Hand";
            break;
        case State::LeftLeg:
        case State::RightLeg:
            name = "Leg";
            break;
        case State::Normal:
            break;
    }
    engine::Node* chosen = model->Find(name);
    // Both legs share one look, so its x is set again on each change to a leg state, while its y
    // stays.
    if (chosen && (state == State::LeftLeg || state == State::RightLeg))
        chosen->SetLocalPosition(
            glm::vec2(state == State::LeftLeg ? LEFT_LEG_X : RIGHT_LEG_X, chosen->LocalPosition().y));
    glm::vec2 scale = model->LocalScale();
    // The left leg is the mirrored one. Taking the absolute value first makes the result
    // independent of the previous state: an x scale of -1 becomes 1 for the head and stays -1 for
    // the left leg.
    model->SetLocalScale({state == State::LeftLeg ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
    for (size_t i = 0; i < model->ChildCount(); ++i) model->Child(i)->SetActive(model->Child(i) == chosen);
    if (chosen) CopyBoxShape(chosen, coll.Get());
}

// Returns true only once the part has accepted the bandage; the earlier exits leave its position
// alone.
bool BandageItem::ScriptCheckCollsStart() {
    ItemComponentTrigger* onto = contact.Target();
    if (!onto || !onto->OnAttachItem || !itemData()) return false;
    const ItemData& config = *itemData();
    glm::vec2 offset;
    switch (onto->type) {
        case Type::LeftHand:
        case Type::RightHand:
            offset = {config.putHandX, config.putHandY};
            break;
        case Type::LeftLeg:
        case Type::RightLeg:
            offset = {config.putLegX, config.putLegY};
            break;
        case Type::Head:
            offset = {config.putHeadX, config.putHeadY};
            break;
        default:
            return false;
    }
    if (!onto->OnAttachItem(this, onto)) return false;
    // The offset is local to the wearer's part, so it is set after the attachment; the world
    // position for the effects is then read from the final place.
    SetLocalPosition(offset.x, offset.y);
    glm::vec3 at = GetNode()->Position() + ItemMaking::GREETING_OFFSET;
    ItemMaking::Pop(at, ItemMaking::LONG_PUFF_SECONDS);
    ItemMaking::Sparkle(at, ItemMaking::SPARKLE_SECONDS);
    return true;
}

void BandageItem::OnAttachItemComplete(bool) {
    CheckState();
}

// Takes only the z of the clothing on the lower arm or leg. On the head, or where the limb or its
// clothing is absent, the depth from the base class stays.
void BandageItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    auto* patient = dynamic_cast<CharacterItem*>(ParentItem());
    if (!patient) return;
    engine::Node* sleeve = nullptr;
    switch (attachType) {
        case AttachType::PutLeftHand:
            sleeve = patient->GetLeftHand() ? patient->GetLeftHand()->lowerArmClothing.Get() : nullptr;
            break;
        case AttachType::PutRightHand:
            sleeve = patient->GetRightHand() ? patient->GetRightHand()->lowerArmClothing.Get() : nullptr;
            break;
        case AttachType::PutLeftLeg:
            sleeve = patient->GetLeftLeg() ? patient->GetLeftLeg()->lowerLegClothing.Get() : nullptr;
            break;
        case AttachType::PutRightLeg:
            sleeve = patient->GetRightLeg() ? patient->GetRightLeg()->lowerLegClothing.Get() : nullptr;
            break;
        default:
            return;
    }
    if (sleeve) SetPosition(GetNode()->Position().x, GetNode()->Position().y, sleeve->Position().z);
}
