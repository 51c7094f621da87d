/*
 * Swaps the model's picture and shifts it on touch down, then puts both back on touch up, each
 * time before the base handler runs.
 */
#include "kinds/everyday/switches/drag_model_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

void DragModelItem::TouchDown(TouchEventData& touch) {
    auto* picture = model ? model->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (CanDrag() && picture) {
        // Taken only once, so that a touch down with no touch up before it cannot store the drag
        // picture as the original.
        if (!hasOriginalSprite) originalSprite = picture->sprite, hasOriginalSprite = true;
        originalPosition = glm::vec2(model->LocalPosition());
        if (engine::Node* dragLook = model->Find("DragModel")) {
            if (auto* dragPicture = dragLook->GetComponent<engine::SpriteRenderer>())
                picture->sprite = dragPicture->sprite;
            // The child's position acts as a shift: a model at (1, 1) with DragModel at (0, 0.5)
            // moves to (1, 1.5).
            model->SetLocalPosition(originalPosition + glm::vec2(dragLook->LocalPosition()));
        }
    }
    BaseItem::TouchDown(touch);
}

void DragModelItem::TouchUp(TouchEventData& touch) {
    auto* picture = model ? model->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (CanDrag() && picture && hasOriginalSprite) {
        picture->sprite = originalSprite;
        model->SetLocalPosition(originalPosition);
    }
    BaseItem::TouchUp(touch);
}

bool DragModelItem::CanDrag() const {
    return itemData() && itemData()->canDrag;
}
