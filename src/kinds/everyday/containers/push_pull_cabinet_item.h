#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"

/// A wardrobe with two sliding doors on one track: it stands open when both doors are pushed to the same side, and a
/// tap on a door slides it to the other end.
class PushPullCabinetItem : public BaseItem {
public:
    enum class State { Left = 0, Right = 1 };
    enum class Anim {
        Static = 0,
        LeftDoorMoveLeft = 1,
        LeftDoorMoveRight = 2,
        RightDoorMoveLeft = 3,
        RightDoorMoveRight = 4
    };

    static constexpr float DOOR_SPEED = 3.0f;       // world units per second along the track
    static constexpr float TAP_RAY_LENGTH = 15.0f;  // world units

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    bool IsOpen() const { return leftDoorState == rightDoorState; }
    State LeftDoorState() const { return leftDoorState; }
    State RightDoorState() const { return rightDoorState; }

private:
    void UpdatePlatformState();
    /// Flips the door's state and starts its slide from the end it stood at.
    void SlideDoor(State& doorState, Anim toLeft, Anim toRight);

    engine::Handle<engine::Node> leftDoor, rightDoor;
    engine::Handle<engine::Node> leftColl, rightColl;  // the item's touch shape with both doors left, or right
    float leftX = 0, rightX = 0;                       // the track's two ends, the doors' local x in the template
    State leftDoorState = State::Left;
    State rightDoorState = State::Right;
    Anim anim = Anim::Static;
    float curX = 0;  // the sliding door's local x
    glm::vec2 closeCollOffset{0.0f}, closeCollSize{0.0f};
};
