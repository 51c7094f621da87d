#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

/// The scanner probe: a finger slides its head about within a box in front of the bed, while its pole stays where it
/// stands, and the scanner screen's picture moves against it like a window onto the body. It keeps where it was left.
class ScannerItem : public BaseItem {
public:
    static constexpr float MIN_X = -1.0f, MAX_X = 0.0f;  // units from the resting place
    static constexpr float MIN_Y = -0.5f, MAX_Y = 1.7f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Moves the head to the model's local point (x, y), kept inside the box.
    void SetModelPosition(float x, float y);
    glm::vec2 Offset() const { return glm::vec2(curX, curY) - originalModelPos; }

private:
    engine::Handle<engine::Node> pole;
    glm::vec2 originalModelPos{0.0f};
    float originalPoleX = 0;
    glm::vec2 lastTouchPoint{0.0f};
    PartnerItem displayer;
    float curX = 0, curY = 0;  // the model's local position
};
