#pragma once
#include "engine/object.h"
#include "items/base_item.h"

namespace engine {
class Collider;
}
class CharacterItem;

/// A spray bottle of sneezy mist. Carried, it puffs coloured mist; held in front of a face for a second it makes
/// that person ill and tints her head with the mist's colour, until a pill cures her.
class Face1aSprayItem : public BaseItem {
public:
    static constexpr float SNEEZE_SECONDS = 1.0f;  // in front of one face

    void LateTick() override;
    /// The mist's puffs each take a shade between the spray's colour and white.
    void PlayDragEffect(float z) override;
    void TouchUp(TouchEventData& touch) override;

    CharacterItem* Target() const { return targetItem.Get(); }
    float StayTime() const { return stayTime; }

private:
    /// The face trigger nearest in front of the nozzle, or null.
    engine::Collider* FaceInFront() const;
    void Sneeze(CharacterItem* patient);

    engine::Handle<engine::Collider> targetObject;
    engine::Handle<CharacterItem> targetItem;
    float stayTime = 0;  // seconds on the current face
};
