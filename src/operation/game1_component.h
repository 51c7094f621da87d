#pragma once
#include <glm/vec3.hpp>

#include "operation/operation_component.h"

/// Germs: four or five silly germs sit on the patient's sore spots, each on a box of its own; a tap sends one
/// floating up, spinning and fading away, and its spot sparkles clean.
class Game1Component : public OperationComponent {
public:
    static constexpr int MIN_GERMS = 4;
    static constexpr int MAX_GERMS = 5;
    static constexpr const char* BOX_PREFIX = "Box";
    static constexpr const char* GERM_TEMPLATE = "GermDemo";

    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;
    void PlayCompleteEfc(glm::vec3 pos) { ShowFinished(pos); }

private:
    static constexpr float GERM_X_RANGE = 0.4f;  // either side of its box's origin
    static constexpr float GERM_Y = 0.6f;        // above its box's origin
};
