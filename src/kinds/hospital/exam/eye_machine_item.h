#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

/// The eye-test machine. It carries the step that patients and picture cards are put on, and tells the wall screen
/// what to show: nothing without a patient, else the latest card's picture, blurred until the sliders are set right.
class EyeMachineItem : public BaseItem {
public:
    EyeMachineItem();

    void AddEyeTestTool(BaseItem* item);
    void RemoveEyeTestTool(BaseItem* item);
    void SetTargetCharacter(BaseItem* item);
    BaseItem* TargetCharacter() const { return targetCharacter.Get(); }
    std::vector<BaseItem*> EyeTestTools() const { return eyeTestTools.Snapshot(); }

private:
    static constexpr size_t CARD_FIELDS = 3;  // a card's free parameters: picture number and two more

    void CheckDisplayer();
    int PictureNumber() const;

    PartnerItem displayer;
    engine::Handle<BaseItem> targetCharacter;
    engine::HandleList<BaseItem> eyeTestTools;  // in order of arrival
};
