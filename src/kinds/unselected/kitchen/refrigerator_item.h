#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"

class FrameAnimation;

/// A two-door refrigerator: a tap on a door swings it open, and the shelf behind that door takes items; a tap on
/// either door while one stands open shuts it. Only one door is open at a time, and the open one is kept.
class RefrigeratorItem : public BaseItem {
public:
    enum class State { Close = 0, LeftOpen = 1, RightOpen = 2 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }

private:
    static constexpr float COLLIDER_Y = -0.2f;
    static constexpr float HEIGHT = 1.49f;
    static constexpr float WHOLE_WIDTH = 5.34f;
    static constexpr float LEFT_HALF_X = -1.12f, RIGHT_HALF_X = 1.21f;
    static constexpr float RIGHT_HALF_WIDTH = 2.91f, LEFT_HALF_WIDTH = 2.94f;
    static constexpr double ANIM_DEPTH = -0.00001;  // the doors in front of the front mask's own drawing

    /// The item's collider covers the closed part, and the shelf behind the open door takes items.
    void UpdateState();
    void OpenDoor(State side);
    void CloseDoor();
    bool IsAnimating() const;
    engine::Collider* PlatformCollider() const;

    State state = State::Close;
    Button leftDoor, rightDoor;
    engine::Handle<engine::Node> animTrans;
    engine::Handle<FrameAnimation> leftAnim, rightAnim;
};
