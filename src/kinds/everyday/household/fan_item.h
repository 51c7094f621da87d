#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A standing fan switched on and off by a tap: its blades speed up to full turn in two seconds and run down as long
/// when it is switched off. It hums while it runs when its configuration says "1". The switch and the blades' angle
/// are kept.
class FanItem : public BaseItem {
public:
    enum class State { Static = 0, Rotate = 1 };

    static constexpr float MAX_SPEED = 360.0f;     // degrees per second
    static constexpr float ACCELERATION = 180.0f;  // degrees per second squared

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }
    float Speed() const { return speed; }

private:
    static constexpr const char* WITH_SOUND = "1";
    static constexpr float FULL_TURN = 360.0f;  // degrees

    engine::Handle<engine::Node> fan;  // the blades
    State state = State::Static;
    float angle = 0;  // degrees, world
    float speed = 0;  // degrees per second
};
