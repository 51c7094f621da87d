/*
 * Works out the height of the water's surface once at Init and hands it to things that float below
 * the surface as AttachItem takes them in. The area node under the first platform serves both this
 * height and the check for placing.
 */
#include "kinds/everyday/drinks/water_item.h"

#include <limits>

#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/game_const.h"
#include "framework/util/trace.h"

engine::Node* WaterItem::Area() {
    if (platforms.empty() || !platforms.front()) return nullptr;
    return platforms.front()->Find("Area");
}

void WaterItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (platforms.empty()) {
        Trace::LogError("水面未配置放置区域" + Id());
    } else if (engine::Node* area = Area()) {
        if (auto* box = area->GetComponent<engine::Collider>()) {
            // The item is not yet placed while it is built: its record says where it will stand.
            glm::vec2 top = area->TransformPoint(box->offset + glm::vec2(0.0f, box->size.y * 0.5f));
            // With the record's y at 2 and the top of the area's box 0.5 above the item's origin,
            // the level is 2.5.
            waterLevel = Archive().y + GetNode()->InverseTransformPoint(top).y;
        }
    }
    PlayDragSound();
}

float WaterItem::GetCheckPlaceY() {
    engine::Node* area = Area();
    return area ? area->Position().y : std::numeric_limits<float>::lowest();
}

bool WaterItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    // An item the base refuses is never put into the water.
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    // Only things marked to float under water use this item's level; others use the height in
    // their own record.
    bool under = item->itemData() && item->itemData()->floatType == GameConst::FLOAT_UNDER_WATER;
    item->InWater(true, under ? waterLevel : item->Archive().waterHeight);
    return true;
}
