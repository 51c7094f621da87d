/*
 * Moves shared records between the drawer list and the list of the map being built, and answers
 * what those lists hold. MapVehicles::Of tells which vehicles a map has, JoinDrawerRecords uses
 * that to pull the matching records over, and ReturnDrawerRecords takes the list it returned to
 * hand them back. The lists hold shared pointers, so a move changes which list a record is in
 * while the record itself stays the same object.
 */
#include "scene/play/map_records.h"

#include <algorithm>

#include "data/item_archive_data.h"
#include "data/scene_model.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"

MapVehicles MapVehicles::Of(const std::vector<std::shared_ptr<ItemArchiveData>>& records) {
    MapVehicles found;
    for (const auto& record : records) {
        if (!record->itemData) continue;
        found.elevator |= record->itemData->scriptType == ItemScriptTypeConst::ELEVATOR;
        found.ambulance |= record->itemData->scriptType == ItemScriptTypeConst::AMBULANCE;
        if (found.elevator && found.ambulance) break;
    }
    return found;
}

ArchiveList JoinDrawerRecords(SceneModel& model, int mapId, MapVehicles vehicles) {
    ArchiveList& drawer = model.storageboxData;
    ArchiveList joined;
    // Counting down keeps erase from shifting the records still to be visited. When A, B and C all
    // join, they are appended as C, B, A.
    for (size_t i = drawer.size(); i-- > 0;) {
        auto record = drawer[i];
        bool joins = record->mapId == mapId || (vehicles.elevator && record->mapId == GameConst::MAP_ELEVATOR) ||
                     (vehicles.ambulance && record->mapId == GameConst::MAP_AMBULANCE);
        if (joins) {
            record->layer = GameConst::LAYER_SCENE;
            // Shown in another place's drawer, a character was stored where it lay there; in its own map it stands
            // where it stood.
            if (record->mapId == mapId && (record->mapX != 0.0f || record->mapY != 0.0f)) {
                // Both values at 0 count as no stored place, and such a record keeps its x and y.
                // With mapX 0 and mapY 3 both are taken over.
                record->x = record->mapX;
                record->y = record->mapY;
            }
            drawer.erase(drawer.begin() + static_cast<std::ptrdiff_t>(i));
            model.itemArchiveData->push_back(record);
            joined.push_back(record);
        } else {
            record->layer = GameConst::LAYER_STORAGE_BOX;
        }
    }
    return joined;
}

void ReturnDrawerRecords(SceneModel& model, const ArchiveList& joined) {
    ArchiveList& current = *model.itemArchiveData;
    for (const auto& record : joined) {
        // Compares pointers, so another record of the same item id stays in the list.
        std::erase(current, record);
        record->layer = GameConst::LAYER_STORAGE_BOX;
        model.storageboxData.push_back(record);
    }
}

bool AnyRecordOf(const SceneModel& model, const std::set<std::string>& ids) {
    auto holds = [&](const ArchiveList& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& record) { return record->itemData && ids.contains(record->itemData->id); });
    };
    if (holds(*model.itemArchiveData) || holds(model.storageboxData) || holds(model.elevatorData) ||
        holds(model.ambulanceData))
        return true;
    // A stored map whose list is null counts as holding nothing.
    return std::any_of(model.mapsData.begin(), model.mapsData.end(),
                       [&](const auto& stored) { return stored.second && holds(*stored.second); });
}
