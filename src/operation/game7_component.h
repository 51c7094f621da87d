#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "operation/operation_component.h"

class NeedleObject;

/// Needles: five to seven pins stick in little scrapes chosen at random; the child pulls each out along its scrape.
/// A pin let go too early sinks back in; one pulled all the way fades away and its scrape sparkles.
class Game7Component : public OperationComponent {
public:
    static constexpr int MIN_NEEDLES = 5;
    static constexpr int MAX_NEEDLES = 7;
    static constexpr int OTHER_CHILDREN = 3;  // the back button, the pin template and the skin under the scrapes
    static constexpr const char* NEEDLE = "Needle";
    static constexpr glm::vec3 NEEDLE_AT{0.0f, 0.437f, -0.00001f};  // in its wound

    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void Complete(glm::vec3 pos) { ShowFinished(pos); }

    int NeedleCount() const { return needleCount; }
    bool IsHolding() const { return static_cast<bool>(touchNeedle); }

private:
    void ResetTouchNeedle();

    engine::Handle<engine::Node> needleDemo;
    engine::Handle<NeedleObject> touchNeedle;
    glm::vec2 lastTouchPoint{0.0f};
    int needleCount = 0;
};
