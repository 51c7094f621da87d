#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"
#include "items/parts/partner_item.h"
#include "kinds/everyday/elevator/elevator_button_item.h"

class AlertorItem;

/// The lift cabin of a hospital floor. Its floor buttons name the floors by their place id: pressing another floor's
/// button shuts the doors in the picture and takes the child, with everyone and everything inside, to the same cabin
/// on that floor. The call button beside it opens and shuts the doors; while they are shut, nobody inside can be
/// touched, nothing can be put in, and the alarm beside the cabin is hidden.
class ElevatorItem : public BaseItem {
public:
    enum class State { Open = 0, Close = 1 };
    enum class Anim { Static = 0, Close = 1, Open = 2, CloseAndChangeScene = 3 };

    ElevatorItem();

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    void SetChildItemLayer(BaseItem* item, int layer, int mapId) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    bool CanPlaceItem(BaseItem* item) override;
    void TouchUpOnSameItem(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;
    void OnRemove() override;

    /// Opens shut doors and shuts open ones, sliding; nothing while they slide. `needAudio` adds the button's click.
    void OCDoor(bool needAudio);
    void OpenDoor();
    void CloseDoor();
    /// Puts the doors into the state at once, with what it means for the riders, the alarm and the call button; the
    /// play scene opens the cabin so when a ride arrives.
    void SetState(State value);
    /// Lights the floor button of the place `id` and dims the others.
    void SetSelectBtn(int id);
    void SetAlertorEnabled(bool val);
    void SetBtnState(ElevatorButtonItem::State buttonState);

    State GetState() const { return state; }
    Anim GetAnim() const { return anim; }

    int curSceneId = 0;     // this floor's place id
    int changeSceneId = 0;  // the floor of the last button pressed

private:
    void PutDoors(float x);
    /// Riders answer touches and the cabin's floor takes drops exactly while the doors are open.
    void SetInsideReachable(bool reachable);
    AlertorItem* Alertor();
    ElevatorButtonItem* CallButton();

    const float openX, closeX;  // the right door's local x; the left door stands mirrored
    engine::Handle<engine::Node> leftDoor, rightDoor;
    ButtonRow btns;
    State state = State::Open;
    Anim anim = Anim::Static;
    float animTimer = 0;  // seconds into the slide
    PartnerItem alertorItem;
    PartnerItem btnItem;  // the call button
};
