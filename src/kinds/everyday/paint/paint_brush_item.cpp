/*
 * Turns the drag of a brush into a stroke on a paint board. Touch-down and the drag moves look for
 * a board under the item's own position. The first one found is remembered and gets a down, then
 * moves, until touch-up closes the stroke and forgets it.
 */
#include "kinds/everyday/paint/paint_brush_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/layer_const.h"
#include "kinds/everyday/paint/paint_board_item.h"

void PaintBrushItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    fingerId = touch.fingerId;
    if (IsDrag()) CheckPaintBoard();
}

void PaintBrushItem::OnMove() {
    BaseItem::OnMove();
    if (IsDrag()) CheckPaintBoard();
}

void PaintBrushItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    if (PaintBoardItem* board = targetBoard.Get()) board->PaintUp(AtTip(), itemData()->color);
    targetBoard.Reset(nullptr);
}

TouchEventData PaintBrushItem::AtTip() const {
    TouchEventData tip;
    tip.curPos = glm::vec2(GetNode()->Position());
    tip.fingerId = fingerId;
    return tip;
}

void PaintBrushItem::CheckPaintBoard() {
    // The board met first keeps the stroke, so carrying the brush past its edge or over another
    // board does not switch targets.
    if (PaintBoardItem* board = targetBoard.Get()) {
        board->PaintMove(AtTip(), itemData()->color);
        return;
    }
    // With no direction and no length, the ray tests just the point under the tip.
    auto hit =
        engine::PhysicsWorld::RaycastFirst(AtTip().curPos, glm::vec2(0.0f), 0.0f, engine::LayerBit(LayerConst::ITEM));
    engine::Node* part = hit && hit->collider ? hit->collider->GetNode() : nullptr;
    auto* board = part && part->Parent() ? part->Parent()->GetComponent<PaintBoardItem>() : nullptr;
    if (!board) return;
    targetBoard.Reset(board);
    board->PaintDown(AtTip(), itemData()->color);
}
