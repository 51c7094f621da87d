#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class CupItem;

/// A kettle: dragged against cups that are not yet full, it tilts and pours into the nearest one on its left, which
/// takes on the kettle's colour. It never runs dry.
class KettleItem : public BaseItem {
public:
    static constexpr float POUR_ANGLE = 45;    // degrees
    static constexpr float POUR_SPEED = 0.5f;  // of a whole cup per second

    void LateTick() override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touch) override;

    CupItem* PouringInto() const { return targetItem.Get(); }

private:
    CupItem* GetTargetItem();
    void RemoveTarget(BaseItem* item);
    void Tilt(float dt);

    engine::HandleList<CupItem> targetItems;  // cups in contact that can still take liquid
    engine::Handle<CupItem> targetItem;       // poured into this frame
};
