#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"

/// The scanner's screen: its picture moves against the probe, so that sliding the probe about looks along the body.
/// It lights up while someone lies on the vibration bed and goes dark when they leave.
class ScannerDisplayerItem : public BaseItem {
public:
    static constexpr float FOLLOW_X = -0.3f;  // of the probe's offset
    static constexpr float FOLLOW_Y = -0.91f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(ArchiveObject& obj) override;

    /// The probe stands (x, y) away from its resting place.
    void SetRelativePosition(float x, float y);
    void IsShowDisplayer(bool val);
    glm::vec2 PictureOffset() const { return {curX, curY}; }

private:
    void PlacePicture();

    engine::Handle<engine::Node> displayer;
    glm::vec2 originalPos{0.0f};
    float curX = 0, curY = 0;  // the picture's offset from its resting place
};
