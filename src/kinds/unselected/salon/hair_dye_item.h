#pragma once
#include "data/color32.h"
#include "engine/object.h"
#include "items/base_item.h"

namespace engine {
class Collider;
}
class CharacterItem;

/// The hair dye: held at someone's head while it is carried, it turns their hair to the dye's colour over three
/// seconds, puffing drops of that colour. Taken away sooner, the hair keeps the shade it reached.
class HairDyeItem : public BaseItem {
public:
    static constexpr float DYE_SECONDS = 3.0f;

    void LateTick() override;
    void PlayDragEffect(float z) override;
    void TouchUp(TouchEventData& touch) override;

    CharacterItem* Target() const { return targetItem.Get(); }

private:
    void ClearTarget();

    engine::Handle<engine::Collider> targetObject;
    engine::Handle<CharacterItem> targetItem;
    Color32 originalColor;  // the hair's colour when the dye reached it
    Color32 newColor{255, 255, 255, 255};
    float stayTime = 0;  // seconds at the head
};
