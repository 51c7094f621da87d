#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"

/// A spring duck that bounces and plays its tune while ridden, or for two bounces after a tap. The duck's body and
/// head, the rider and whatever lies on its platform go up and down together while the spring stretches under them.
class KiddieRideItem : public BaseItem {
public:
    enum class State { Static = 0, Shake = 1 };

    static constexpr float UP_Y = 0.1f;  // the highest lift, units

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    /// Bounces when the map was built with a rider on it.
    void ResetState() override;

    void SetState(State val);
    State GetState() const { return state; }
    float Lift() const { return curY; }

private:
    static constexpr float LIFT_SPEED = 0.25f;     // units per second, up and down
    static constexpr float SPRING_STRETCH = 0.2f;  // the spring's extra length at the highest lift, of its own
    static constexpr int TAP_BOUNCES = 2;

    /// Bounces while someone rides, else stands still.
    void CheckState();
    void SetKiddieRideY(float y);
    void SetSpringScaleY(float y);

    /// A part that goes up and down with the lift, and its local position as built.
    struct Riding {
        engine::Handle<engine::Node> node;
        glm::vec2 rest{0};
    };
    static constexpr int RIDING_PARTS = 4;  // the sit point, the front and back masks, the platform
    Riding riding[RIDING_PARTS];
    engine::Handle<engine::Node> spring;
    State state = State::Static;
    bool isUp = true;           // the lift rises
    float curY = 0;             // lift, 0 to UP_Y
    bool isClickShake = false;  // bouncing for a tap, not for a rider
    int clickShakeNum = 0;      // bounces done since the tap
};
