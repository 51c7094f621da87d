#pragma once
#include "items/base_item.h"
#include "items/parts/button.h"
#include "items/parts/partner_item.h"

/// The walk-in body scanner: two buttons choose what its wall screen shows of the patient inside, a tummy where a
/// swallowed pill dissolves or a gut along which every bite travels. The screen stays dark while the scanner is empty.
class BodyScannerItem : public BaseItem {
public:
    enum class State { Game1 = 0, Game2 = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void TouchDown(TouchEventData& touch) override;
    void OnChildDoThing(BaseItem* item, ChildDoThingType type, void* parms) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }
    /// Shows on the screen the panel that the mode and what lies inside call for.
    void CheckScannerState();

private:
    Button btnGame1, btnGame2;
    PartnerItem displayer;
    State state = State::Game1;
};
