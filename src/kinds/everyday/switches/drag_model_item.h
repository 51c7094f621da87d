#pragma once
#include <glm/vec2.hpp>

#include "engine/render/sprite.h"
#include "items/base_item.h"

/// An item that shows another picture of itself while it is carried, such as a pinwheel that spins: the model's
/// child "DragModel" lends its picture and its offset for as long as the finger holds the item.
class DragModelItem : public BaseItem {
public:
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

private:
    bool CanDrag() const;

    engine::SpritePtr originalSprite;  // the model's own picture, taken at the first touch
    bool hasOriginalSprite = false;
    glm::vec2 originalPosition{0};  // the model's local position before the touch
};
