#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class CharacterItem;
class ItemComponentTrigger;

/// Brushes teeth: while it is carried against a character's or a baby's mouth the mouth opens and the brush foams
/// and sounds; away from the mouth, or let go, the mouth closes and the brush falls silent. Carried anywhere else it
/// is silent. The mouth it last touched is the one it brushes: a mouth it passed on from stays open until the brush
/// comes back to it.
class ToothBrushItem : public BaseItem {
public:
    void PlayDragEffect(float) override {}
    void PlayDragSound() override {}
    void OnItemCompTriggerEnter(const ColliderData& c) override;
    void OnItemCompTriggerExit(const ColliderData& c) override;
    void TouchUp(TouchEventData& touch) override;

    CharacterItem* Target() const { return targetItem.Get(); }

private:
    static constexpr float BRUSH_EFFECT_Z = -0.0004f;  // the foam in front of the brush

    void ResetTarget();

    engine::Handle<ItemComponentTrigger> targetTrigger;
    engine::Handle<CharacterItem> targetItem;
};
