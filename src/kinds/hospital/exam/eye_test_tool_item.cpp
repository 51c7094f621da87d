/*
 * Lets a picture card settle on an eye machine's step when it touches one that accepts its place
 * type. The contacts are tried in sorted order and the first step that takes the card ends the
 * search with true; false means none did.
 */
#include "kinds/hospital/exam/eye_test_tool_item.h"

#include <algorithm>

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "kinds/hospital/exam/eye_machine_box_item.h"

bool EyeTestToolItem::ScriptCheckCollsStart() {
    if (!itemData()) return false;
    std::vector<ColliderData> contacts = platformColls;
    SortCollList(contacts);
    for (const ColliderData& contact : contacts) {
        auto* box = dynamic_cast<EyeMachineBoxItem*>(contact.item.Get());
        if (!box || box->ScriptType() != ItemScriptTypeConst::EYE_MACHINE_BOX || !box->itemData()) continue;
        const auto& takes = box->itemData()->canPlaceTypes;
        if (!takes || std::find(takes->begin(), takes->end(), itemData()->placeType) == takes->end()) continue;
        // Has to come before AttachItem, because it takes off everything on the step and would
        // throw this card off too.
        box->ReleaseEyeTestTool();
        auto depth = static_cast<DepthType>(box->itemData()->placeSortType);
        if (!box->AttachItem(this, depth, AttachType::PlacePoint, false)) continue;
        engine::Node* point = box->GetPlacePoint();
        // The card is attached without being moved, and this fall then brings it to the place
        // point, or to the step's own position if there is none.
        FreeFall(glm::vec2(GetNode()->Position()),
                 point ? glm::vec2(point->Position()) : glm::vec2(box->GetNode()->Position()), true);
        return true;
    }
    return false;
}
