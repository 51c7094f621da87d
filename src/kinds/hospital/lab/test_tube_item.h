#pragma once
#include "engine/object.h"
#include "kinds/everyday/drinks/cup_item.h"

/// A test tube: a cup that, carried against other tubes that are not full, tilts and pours into the nearest one on
/// its left, which takes on the poured colour. Its level and colour are kept.
class TestTubeItem : public CupItem {
public:
    static constexpr float POUR_ANGLE = 45.0f;  // degrees
    static constexpr float POUR_SPEED = 0.5f;   // of a whole tube per second, out of this one and into the other

    void OnItemTriggerEnter(const ColliderData& collData) override;
    void OnItemTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touch) override;
    void LatedUpdateFill() override;

    TestTubeItem* PouringInto() const { return targetItem.Get(); }

private:
    TestTubeItem* GetTargetItem();
    void RemoveTarget(BaseItem* item);
    void Tilt(float dt);

    engine::HandleList<TestTubeItem> targetItems;  // tubes in contact that can take liquid, in order of contact
    engine::Handle<TestTubeItem> targetItem;       // poured into this frame
};
