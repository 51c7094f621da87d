#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/digit_readout.h"

class ItemComponentTrigger;

/// A digital thermometer: held against a patient it shows a temperature, which wanders a little for as long as it
/// touches her. The reading stays on its screen, and comes back with it, until the next first touch.
class ThermometerItem : public BaseItem {
public:
    static constexpr int MIN_TEMPATURE = 36;  // degrees
    static constexpr int MAX_TEMPATURE = 42;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void TouchUp(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetNumber(int num);
    int Temprature() const { return temprature; }

private:
    static constexpr float WALK_SECONDS = 0.2f;  // between two steps of the wandering reading
    static constexpr float NUM_Z = -0.00001f;    // the screen lies just in front of the body

    static bool IsPatientPart(const ItemComponentTrigger* trigger);

    DigitReadout numTrans;
    engine::HandleList<ItemComponentTrigger> targetItems;  // body parts in contact, oldest first
    float timer = 0;                                       // seconds since the last step of the walk
    int temprature = 0;                                    // 0 until the first reading
};
