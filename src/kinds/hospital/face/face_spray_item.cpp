/*
 * Times how long a dragged spray stays in front of one face and sets off a sneeze when the time is
 * full. LateTick looks for the nearest face each frame of a drag, keeps its collider and owner as
 * the target, and counts stayTime. A different face, no face or letting go starts the count again.
 */
#include "kinds/hospital/face/face_spray_item.h"

#include "characters/character_item.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "items/item_component_trigger.h"
#include "items/parts/item_making.h"
#include "items/parts/nozzle_reach.h"

namespace {

constexpr glm::vec3 PUFF_OFFSET{0.0f, 2.6f, -0.001f};  // from the patient's feet: about her head
constexpr glm::vec3 SPARKLE_OFFSET{0.0f, 2.4f, -0.001f};

CharacterItem* FaceOwner(const engine::Collider* collider) {
    const ItemComponentTrigger* trigger =
        collider && collider->GetNode() ? collider->GetNode()->GetComponent<ItemComponentTrigger>() : nullptr;
    // Other kinds of trigger give null, and so does a face whose owner is not a character.
    if (!trigger || trigger->type != ItemComponentTrigger::Type::Face) return nullptr;
    return dynamic_cast<CharacterItem*>(trigger->owner.Get());
}

}  // namespace

engine::Collider* Face1aSprayItem::FaceInFront() const {
    return NozzleReach::Nearest(glm::vec2(GetNode()->Position()) + NozzleReach::SPRAY_MIST_OFFSET,
                                NozzleReach::SPRAY_MIST_SIZE, [](const ItemComponentTrigger& t) {
                                    // Faces without a character are filtered out during the
                                    // search, so they can't hide a usable face farther away.
                                    return t.type == ItemComponentTrigger::Type::Face &&
                                           dynamic_cast<CharacterItem*>(t.owner.Get()) != nullptr;
                                });
}

void Face1aSprayItem::LateTick() {
    BaseItem::LateTick();
    if (isDrag) {
        engine::Collider* face = FaceInFront();
        // The same face keeps its count. After 0.6 s on one face, moving to another starts again
        // from 0.
        if (face && face != targetObject.Get()) {
            targetObject.Reset(face);
            targetItem.Reset(FaceOwner(face));
            stayTime = 0;
        } else if (!face && targetObject) {
            targetObject.Reset();
            targetItem.Reset();
            stayTime = 0;
        }
    }
    CharacterItem* patient = targetItem.Get();
    // stayTime stays at or above the limit after a sneeze, so one stay gives one sneeze; the spray
    // must leave the face or be let go before the next.
    if (!patient || stayTime >= SNEEZE_SECONDS) return;
    stayTime += engine::Time::Delta();
    if (stayTime >= SNEEZE_SECONDS) Sneeze(patient);
}

void Face1aSprayItem::Sneeze(CharacterItem* patient) {
    patient->IsIll(true);
    if (itemData()) patient->ChangeHeadColor(itemData()->color);
    glm::vec3 at = patient->GetNode()->Position();
    ItemMaking::Pop(at + PUFF_OFFSET, ItemMaking::LONG_PUFF_SECONDS);
    ItemMaking::Sparkle(at + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
}

void Face1aSprayItem::PlayDragEffect(float z) {
    BaseItem::PlayDragEffect(z);
    if (itemData()) NozzleReach::TintPuffs(dragEfc.Get(), itemData()->color);
}

void Face1aSprayItem::TouchUp(TouchEventData& touch) {
    // Cleared before the base call, so nothing is left for LateTick to count once the drag is
    // over.
    targetObject.Reset();
    targetItem.Reset();
    stayTime = 0;
    BaseItem::TouchUp(touch);
}
