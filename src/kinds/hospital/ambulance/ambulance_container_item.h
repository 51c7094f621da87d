#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

class AmbulanceItem;
class FrameAnimation;

/// The ambulance's rear box: a tap slides its door open or shut. Whoever and whatever is inside can be touched, and
/// more put in, only while it stands open. While the ambulance drives, its tyres turn and its lights and siren go.
class AmbulanceContainerItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    enum class Anim { Static = 0, Close = 1, Open = 2 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void PackData(ArchiveObject& obj) override;

    /// Puts the door at once where the state has it, and opens or shuts the box to touches and drops.
    void SetState(State value);
    /// Driving or standing: lights and siren follow.
    void IsMove(bool val);
    void IsLampOpen(bool val);
    void ChangeLampState();

    State GetState() const { return state; }
    Anim GetAnim() const { return anim; }
    bool LampOpen() const { return isLampOpen; }
    bool Moving() const { return isMove; }

private:
    static constexpr float DOOR_TRAVEL = 3.24f;  // units the door slides to the right to open
    static constexpr float DOOR_SECONDS = 1.0f;
    static constexpr float TYRE_TURN_SPEED = 180;  // degrees a second

    void PutDoor(float x);

    engine::Handle<engine::Node> door, leftTyre, rightTyre;
    float originalDoorX = 0, endDoorX = 0;  // the door's local x shut and open
    Anim anim = Anim::Static;
    float animTimer = 0;  // seconds into the slide
    State state = State::Close;
    PartnerItem ambulance;
    engine::Handle<FrameAnimation> light1Anim, light2Anim;
    bool isMove = false;
    bool isLampOpen = false;
    float moveTimer = 0;  // seconds driven, ever
};
