#include "items/parts/scene_transfer.h"

#include "data/item_archive_data.h"
#include "data/scene_model.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/base_item.h"
#include "items/item_registry.h"

namespace {

void FireTouchable(bool touchable) {
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CAN_TOUCH_UI, EventValue(touchable)));
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CAN_TOUCH_SCENE, EventValue(touchable)));
}

}  // namespace

bool SceneTransfer::IsPlace(int sceneId) {
    for (const MapData& map : SceneModel::Instance().mapConfig)
        if (map.id != 0 && map.id == sceneId) return true;
    return false;
}

void SceneTransfer::BlockTouches() {
    FireTouchable(false);
}

void SceneTransfer::UnblockTouches() {
    FireTouchable(true);
}

bool SceneTransfer::RemovedFromRunningPlace(const BaseItem& item) {
    ItemRegistry* registry = ItemRegistry::Current();
    const auto& record = item.ArchivePtr();
    // A torn-down place leaves no map, or the next one, whose id differs: a vehicle never leaves for its own place.
    return registry && record && registry->GetMapId() == record->mapId && registry->GetItem(item.Index()) != &item;
}
