#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"

/// The instrument arm on the theatre's ceiling rail. A drag slides its pole along the rail and raises or lowers its
/// machine head by the finger's movement, each within its limits; both are kept.
class OperationMachineItem : public BaseItem {
public:
    static constexpr float MIN_MACHINE_Y = -2.4f;  // the machine head's local y
    static constexpr float MAX_MACHINE_Y = -0.67f;
    static constexpr float MIN_POLE_X = 0.0f;  // the pole's local x along the rail
    static constexpr float MAX_POLE_X = 1.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetPole1Position(float x);
    void SetMachinePosition(float y);
    float PoleX() const;
    float MachineY() const;
    /// Whether the last touch began on the machine head.
    bool IsClickMachine() const { return isClickMachine; }

private:
    engine::Handle<engine::Node> pole1, pole2, machine;
    bool isClickMachine = false;
    glm::vec2 lastTouchPoint{0.0f};  // world units
};
