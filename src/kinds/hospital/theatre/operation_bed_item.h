#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

class OperationDisplayerItem;
class OperationECGItem;

/// The operating table. Taps raise and lower it through three heights, one second a step. A character laid on it
/// brings the operating display down with its game menu and starts the heart monitor; taking the character off
/// sends the display up again, stops the monitor and leaves the patient smiling.
class OperationBedItem : public BaseItem {
public:
    /// The height and the way of the next change: the middle height is met going up and going down.
    enum class State { Y_1 = 0, Y_2_3 = 1, Y_3 = 2, Y_2_1 = 3 };

    static constexpr float Y_1 = 1.45f;  // the model's local y at the three heights
    static constexpr float Y_2 = 1.75f;
    static constexpr float Y_3 = 2.05f;
    static constexpr float CHANGE_SECONDS = 1.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }
    bool IsChanging() const { return isPlayAnim; }

private:
    static bool IsPatient(const BaseItem* item);
    OperationDisplayerItem* Displayer();
    OperationECGItem* Ecg();
    void SetModelY(float y);

    State state = State::Y_1;
    float curVal = 0, targetVal = 0;  // local y of the change in progress
    bool isPlayAnim = false;
    float timer = 0;  // seconds into the change
    PartnerItem displayer;
    PartnerItem ecg;
};
