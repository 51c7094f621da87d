#include "kinds/everyday/paint/paint_brush_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/layer_const.h"
#include "kinds/everyday/paint/paint_board_item.h"

void PaintBrushItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    CheckPaintBoard(touch);
}

void PaintBrushItem::TouchMove(TouchEventData& touch) {
    BaseItem::TouchMove(touch);
    CheckPaintBoard(touch);
}

void PaintBrushItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    if (PaintBoardItem* board = targetBoard.Get()) board->PaintUp(touch, itemData()->color);
    targetBoard.Reset(nullptr);
}

void PaintBrushItem::CheckPaintBoard(const TouchEventData& touch) {
    if (PaintBoardItem* board = targetBoard.Get()) {
        board->PaintMove(touch, itemData()->color);
        return;
    }
    auto hit = engine::PhysicsWorld::RaycastFirst(glm::vec2(GetNode()->Position()), glm::vec2(0.0f), 0.0f,
                                                  engine::LayerBit(LayerConst::ITEM));
    engine::Node* part = hit && hit->collider ? hit->collider->GetNode() : nullptr;
    auto* board = part && part->Parent() ? part->Parent()->GetComponent<PaintBoardItem>() : nullptr;
    if (!board) return;
    targetBoard.Reset(board);
    board->PaintDown(touch, itemData()->color);
}
