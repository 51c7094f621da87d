/*
 * Finds a paint board under the finger on each move and wipes a box of the eraser's own collider
 * size from it. Without a collider it is just moved by the base class.
 */
#include "kinds/everyday/paint/board_eraser_item.h"

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"
#include "kinds/everyday/paint/paint_board_item.h"

void BoardEraserItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!coll) return;
    width = coll->size.x;
    height = coll->size.y;
}

void BoardEraserItem::TouchMove(TouchEventData& touch) {
    BaseItem::TouchMove(touch);
    if (!coll) return;
    // A cast of zero length, so it tests the finger's point itself.
    for (const engine::RaycastHit& hit : engine::PhysicsWorld::Raycast(
             touch.curPos, glm::vec2(0.0f), TouchEventData::CAST_DISTANCE, engine::LayerBit(LayerConst::ITEM))) {
        engine::Node* part = hit.collider ? hit.collider->GetNode() : nullptr;
        auto* board = part && part->Parent() ? part->Parent()->GetComponent<PaintBoardItem>() : nullptr;
        if (!board) continue;
        glm::vec2 at = glm::vec2(GetNode()->Position());
        // At (2, 1) with size 1 by 0.5, this wipes from (1.5, 1) to (2.5, 1.5). The first board
        // hit is the only one wiped.
        board->Eraser(glm::vec2(at.x - width / 2, at.y), glm::vec2(at.x + width / 2, at.y + height));
        return;
    }
}
