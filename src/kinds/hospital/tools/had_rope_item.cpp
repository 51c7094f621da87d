/*
 * Keeps a tool bound to the home item named in its configuration and brings it back there.
 * InitPlaceItem hangs it at reset; PutBackPlaceItem makes the home its parent again and raises
 * needBack; UpdatePutBackAnim then closes the distance frame by frame and clears the flag. A
 * release that no finger caused also ends in PutBackPlaceItem.
 */
#include "kinds/hospital/tools/had_rope_item.h"

#include <cmath>

#include "characters/character_item.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "items/depth_system.h"

void HadRopeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    placeItem.ById(itemData() ? itemData()->scriptParams : std::string());
}

void HadRopeItem::InitPlaceItem() {
    BaseItem* home = placeItem.Get();
    if (!home && !placeItem.Id().empty())
        engine::Log::Warning("tool {} is a plain item: no home \"{}\" in this place", Id(), placeItem.Id());
    // A tool that already has a parent, such as one restored on a patient, is left there.
    if (home && !ParentItem()) HangOnHome(true);
}

void HadRopeItem::HangOnHome(bool updatePosition) {
    if (BaseItem* home = placeItem.Get())
        home->AttachItem(this, DepthType::Front, AttachType::PlacePoint, updatePosition);
}

void HadRopeItem::PutBackPlaceItem() {
    BaseItem* home = placeItem.Get();
    // A tool without a home is a plain item: what it is doing, a fall say, goes on.
    if (!home) {
        needBack = false;
        return;
    }
    if (sendingHome) return;
    moveAnimType = MoveAnimType::Static;
    sendingHome = true;
    // The release calls back into OnReleaseAttachItem, which would start this method again;
    // sendingHome turns that inner call away.
    if (BaseItem* parent = ParentItem(); parent && parent != home) parent->ReleaseAttachItem(this);
    needBack = true;
    if (!ParentItem()) HangOnHome(false);
    // The archive takes the home's position at once, although the tool itself is still on its way.
    SetArchiveDataPosition(glm::vec2(home->Archive().x, home->Archive().y));
    if (depthSystem) depthSystem->SortBaseNode();
    PlayDragRotateAnim(true);
    sendingHome = false;
}

bool HadRopeItem::StayOnCharacterElseGoHome() {
    if (dynamic_cast<CharacterItem*>(ParentItem())) {
        needBack = false;
        return true;
    }
    PutBackPlaceItem();
    return false;
}

void HadRopeItem::UpdatePutBackAnim() {
    if (isDrag || !needBack) return;
    BaseItem* home = placeItem.Get();
    if (!home) return;
    engine::Node* own = GetNode();
    glm::vec3 local = own->LocalPosition();
    // The step is a share of what is left: at 60 frames a second the factor is about 0.167, so 1.2
    // units become 1.0 after one frame. The flight starts fast and slows down.
    float factor = FLY_HOME_RATE * engine::Time::Delta();
    newPosition = glm::vec3(engine::Lerp(local.x, targetPosition.x, factor),
                            engine::Lerp(local.y, targetPosition.y, factor), local.z);
    // Easing by shares comes ever closer without quite arriving, so within 0.01 on both axes the
    // tool is set on the point and the flight ends.
    if (std::abs(newPosition.x - targetPosition.x) < HOME_SNAP &&
        std::abs(newPosition.y - targetPosition.y) < HOME_SNAP) {
        SetLocalPosition(targetPosition.x, targetPosition.y);
        needBack = false;
        if (!ParentItem()) HangOnHome(false);
    } else {
        SetLocalPosition(newPosition.x, newPosition.y);
    }
}

void HadRopeItem::OnReleaseAttachItem(BaseItem* oldParent) {
    BaseItem::OnReleaseAttachItem(oldParent);
    // A release that no finger caused (the patient was carried off, undressed, put to bed): the tool goes home.
    if (!isDrag && oldParent != placeItem.Get() && !isDestroy) PutBackPlaceItem();
}
