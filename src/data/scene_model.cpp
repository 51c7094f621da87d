/*
 * Holds the item configuration, the compose rules and the saved records, and moves the records
 * between memory and the archive files. The item table must be parsed before archives are loaded,
 * because a record whose id has no ItemData is left out. LoadArchiveData() reads all archives,
 * LoadArchiveData(mapId) picks the current map, and SaveArchiveData packs the live items and
 * parses its own text back, so that memory matches the files. Repairs to records outside the
 * current map stay in memory, flagged by the needUpdate members, until a save writes them.
 */
#include "data/scene_model.h"

#include <algorithm>
#include <cctype>

#include "data/archive_json.h"
#include "data/config_table_codec.h"
#include "data/table_scramble.h"
#include "engine/log.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"

namespace {

namespace Script = ItemScriptTypeConst;
using engine::Log;

constexpr uint32_t LAST_INDEX = UINT32_MAX;  // the counter starts again from MIN_INDEX after it

// The first match in table order wins when two entries share a key; null when none matches.
template <typename Match>
std::shared_ptr<ItemData> FirstConfig(const std::vector<std::shared_ptr<ItemData>>& configs, Match match) {
    auto it = std::find_if(configs.begin(), configs.end(), [&](const auto& c) { return match(*c); });
    return it == configs.end() ? nullptr : *it;
}

std::shared_ptr<ItemArchiveData> FindIndex(const ArchiveList& list, uint32_t index) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->index == index; });
    return it == list.end() ? nullptr : *it;
}

// Links count as well as the records' own indexes, since a link may name an item whose record was
// not read, and a new item must not get that number. A record 12 that made item 40 gives 40; an
// empty list gives 0.
uint32_t HighestIndex(const ArchiveList& list) {
    uint32_t highest = 0;
    auto consider = [&](uint32_t index) { highest = std::max(highest, index); };
    for (const auto& record : list) {
        consider(record->index);
        consider(record->createParentIndex);
        consider(record->putParentItemIndex);
        for (uint32_t made : record->createIndexs) consider(made);
        for (const auto* nodes : {&record->frontNodes, &record->aheadNodes, &record->behindNodes, &record->backNodes})
            for (const auto& node : nodes->value_or(std::vector<ChildNodeData>{})) consider(node.index);
    }
    return highest;
}

}  // namespace

SceneModel::SceneModel() : SceneModel(SaveManager::Instance()) {}

// mapConfig is also the list of maps that LoadArchiveData() reads and ResetArchiveData wipes: a
// map without an entry here is neither loaded nor deleted.
SceneModel::SceneModel(SaveManager& saves)
    : mapConfig{{{1, 0, 0, 19.6f},
                 {2, 0, 0, 25.179f},
                 {3, 0, 0, 30.346f},
                 {4, 0, 0, 12.6f},
                 {5, 0, 0, 34.75f},
                 {6, 0, 0, 20.9f}}},
      itemArchiveData(std::make_shared<ArchiveList>()),
      saveManager(saves) {}

bool SceneModel::ParserConfig(const std::string& tableName, std::vector<uint8_t> bytes) {
    std::string table = tableName;
    // The parameter is unsigned char because tolower is undefined for a negative char.
    std::transform(table.begin(), table.end(), table.begin(), [](unsigned char c) { return std::tolower(c); });
    try {
        if (table == ConfigTable::ITEM_TABLE) {
            ParseItemConfig(std::move(bytes));
        } else if (table == ConfigTable::COMPOSE_TABLE) {
            ParseComposeConfig(std::move(bytes));
        } else {
            // An unknown name is no failure: the result is still true.
            Log::Warning("configuration: no table is called {}; it is skipped", tableName);
        }
    } catch (const TableError& error) {
        Log::Error("configuration: {}", error.what());
        return false;
    }
    return true;
}

void SceneModel::ParseItemConfig(std::vector<uint8_t> bytes) {
    // The table is read in full before the clear, so a TableError leaves the previous
    // configuration in place.
    auto records = ConfigTable::ReadItemTable(TableScramble::DeEncrypt(bytes));
    itemConfig.clear();
    for (auto& record : records) itemConfig.push_back(std::make_shared<ItemData>(std::move(record)));
}

void SceneModel::ParseComposeConfig(std::vector<uint8_t> bytes) {
    // Assigned only once the whole table has been read, so here too an error keeps the old rules.
    composeConfig = ConfigTable::ReadComposeTable(TableScramble::DeEncrypt(bytes));
}

std::shared_ptr<ItemData> SceneModel::GetItemData(const std::string& id) const {
    return FirstConfig(itemConfig, [&](const ItemData& c) { return c.id == id; });
}

// A rule is found from either side: one that joins A and B is returned for both, and one that
// joins A with itself is returned once. No rule at all gives nullopt, not an empty list.
std::optional<std::vector<ComposeData>> SceneModel::GetComposeData(const std::string& id) const {
    std::vector<ComposeData> rules;
    for (const auto& rule : composeConfig)
        if (rule.id1 == id || rule.id2 == id) rules.push_back(rule);
    if (rules.empty()) return std::nullopt;
    return rules;
}

std::shared_ptr<ItemData> SceneModel::GetItemDataByTyreId(int tyreId) const {
    // Unlike the clothing and shoe lookups, this one searches for 0 like any other id.
    return FirstConfig(itemConfig,
                       [&](const ItemData& c) { return c.scriptType == Script::TYRE && c.tyreId == tyreId; });
}

std::shared_ptr<ItemData> SceneModel::GetClothingDataByTopsId(int topsId) const {
    // Without this, 0 would find the first clothing entry whose topsId is 0.
    if (topsId == 0) return nullptr;
    return FirstConfig(itemConfig,
                       [&](const ItemData& c) { return c.scriptType == Script::CLOTHING && c.topsId == topsId; });
}

std::shared_ptr<ItemData> SceneModel::GetBabyClothingDataByTopsId(int topsId) const {
    if (topsId == 0) return nullptr;
    // The script type keeps apart the same topsId used by an entry of type CLOTHING.
    return FirstConfig(itemConfig,
                       [&](const ItemData& c) { return c.scriptType == Script::BABY_CLOTHING && c.topsId == topsId; });
}

std::shared_ptr<ItemData> SceneModel::GetItemDataByPantsId(int pantsId) const {
    if (pantsId == 0) return nullptr;
    return FirstConfig(itemConfig,
                       [&](const ItemData& c) { return c.scriptType == Script::CLOTHING && c.pantsId == pantsId; });
}

std::shared_ptr<ItemData> SceneModel::GetItemDataByShoesId(int shoesId) const {
    if (shoesId == 0) return nullptr;
    return FirstConfig(itemConfig,
                       [&](const ItemData& c) { return c.scriptType == Script::SHOES && c.shoesId == shoesId; });
}

void SceneModel::InitData() {
    isEmptyScene = true;
    isSBArchiveExist = false;
    // A new list, not a clear of the old one: itemArchiveData may be the very list that mapsData
    // holds for a map, and clearing it would empty that map's records.
    itemArchiveData = std::make_shared<ArchiveList>();
}

void SceneModel::LoadArchiveData(int mapId) {
    if (auto stored = mapsData.find(mapId); stored != mapsData.end()) {
        // Shared, not copied: a change made through itemArchiveData is a change to the map's entry
        // in mapsData.
        itemArchiveData = stored->second;
        isEmptyScene = false;
    } else {
        isEmptyScene = true;
    }
    isSBArchiveExist = !storageboxData.empty();
    // The camera position comes from the basic data, else from mapConfig, else it is 0.
    if (auto camera = mapBasicData.find(mapId); camera != mapBasicData.end()) {
        cameraX = camera->second;
    } else {
        auto map = std::find_if(mapConfig.begin(), mapConfig.end(), [&](const MapData& m) { return m.id == mapId; });
        cameraX = map == mapConfig.end() ? 0.0f : map->cameraX;
    }
}

// Works in stages: check every item, pack the items into one array per archive, rebuild the lists
// in memory from the packed texts, add the flagged archives of other places, and hand all files
// over in one call. The lists are replaced before that call, so when it returns false memory
// already holds the new state.
bool SceneModel::SaveArchiveData(int mapId, std::span<Archivable* const> items, float camera, uint32_t counter) {
    bool holdsElevator = false, holdsAmbulance = false;
    // A pass of its own, because both flags must be final before the items are sorted below: the
    // elevator may come after the items that belong in its archive.
    for (size_t i = 0; i < items.size(); ++i) {
        Archivable* item = items[i];
        if (!item || !item->IsAlive()) {
            // The cast comes before the subtraction, so a lost first item logs -1 and not a
            // wrapped size_t.
            Log::Error("地图{}对象丢失，前一个物件序号为：{}", mapId, static_cast<long>(i) - 1);
            LoadOtherArchiveData();
            return false;
        }
        if (!item->HasTransform()) {
            Log::Error("{} 对象丢失", item->Config().id);
            LoadOtherArchiveData();
            return false;
        }
        holdsElevator |= item->Config().scriptType == Script::ELEVATOR;
        holdsAmbulance |= item->Config().scriptType == Script::AMBULANCE;
        item->ReleaseKeptInScene();
    }

    auto mapArray = nlohmann::json::array(), drawerArray = nlohmann::json::array();
    auto elevatorArray = nlohmann::json::array(), ambulanceArray = nlohmann::json::array();
    for (Archivable* item : items) {
        ArchiveObject object;
        item->PackData(object);
        int layer = object.GetInt(AttributeName::LAYER);
        int recordMap = object.GetInt(AttributeName::MAP_ID);
        const auto& json = ArchiveJson::Of(object);
        // The order of the tests decides. An item in the storage box layer, a character, or an
        // item inside a character goes to the storage box archive even if its MAP_ID names the
        // elevator. A record with the elevator's MAP_ID goes to the elevator archive only when the
        // elevator itself is among the items; otherwise it stays with the map. The ambulance
        // follows the same rule.
        if (layer == GameConst::LAYER_STORAGE_BOX || item->Config().scriptType == Script::CHARACTER ||
            item->IsInsideCharacter())
            drawerArray.push_back(json);
        else if (holdsElevator && recordMap == GameConst::MAP_ELEVATOR)
            elevatorArray.push_back(json);
        else if (holdsAmbulance && recordMap == GameConst::MAP_AMBULANCE)
            ambulanceArray.push_back(json);
        else
            mapArray.push_back(json);
    }
    // A map keeps at least one item that cannot leave it, so an empty list means the scene was not what it seemed.
    if (mapArray.empty()) {
        Log::Error("ArchiveData is Error");
        return false;
    }

    std::map<std::string, std::string> files;
    std::string mapText = DumpJson(mapArray);
    std::string drawerText = DumpJson(drawerArray);
    files[SaveManager::GetMapKey(mapId)] = mapText;
    files[SaveManager::GetStorageBoxKey()] = drawerText;
    if (holdsElevator) {
        files[SaveManager::GetElevatorKey()] = DumpJson(elevatorArray);
        elevatorData.clear();
        ParseItemArchiveData(files[SaveManager::GetElevatorKey()], elevatorData);
        // The archive has just been rebuilt from live items, so it must not be packed a second
        // time below.
        needUpdateElevator = false;
    }
    if (holdsAmbulance) {
        files[SaveManager::GetAmbulanceKey()] = DumpJson(ambulanceArray);
        ambulanceData.clear();
        ParseItemArchiveData(files[SaveManager::GetAmbulanceKey()], ambulanceData);
        needUpdateAmbulance = false;
    }

    auto fresh = std::make_shared<ArchiveList>();
    ParseItemArchiveData(mapText, *fresh);
    // Whoever still shares the old list sees it empty rather than outdated. The new text was
    // parsed into a separate list beforehand, so nothing needed is lost.
    if (auto stored = mapsData.find(mapId); stored != mapsData.end()) stored->second->clear();
    mapsData[mapId] = fresh;
    itemArchiveData = fresh;
    storageboxData.clear();
    ParseItemArchiveData(drawerText, storageboxData);

    // These maps have no live items, so their files are packed from the records that
    // CheckRedundantData repaired. The map being saved is skipped, as its text is already in
    // files.
    for (int other : needUpdateMapIds)
        if (auto stored = mapsData.find(other); other != mapId && stored != mapsData.end())
            files[SaveManager::GetMapKey(other)] = PackRecords(*stored->second);
    // The flags can go before the commit: if it fails, SaveManager keeps the texts themselves for
    // the next save.
    needUpdateMapIds.clear();
    if (needUpdateElevator) files[SaveManager::GetElevatorKey()] = PackRecords(elevatorData);
    if (needUpdateAmbulance) files[SaveManager::GetAmbulanceKey()] = PackRecords(ambulanceData);
    needUpdateElevator = needUpdateAmbulance = false;

    mapBasicData[mapId] = camera;
    // The larger value is kept, so a counter of 480 does not pull 500 back and cause indexes to be
    // handed out twice.
    maxItemIndex = std::max(maxItemIndex, counter);
    // Built last, because it contains the camera and the counter set just above.
    files[SaveManager::GetBasicDataKey()] = BasicDataText();
    return saveManager.SaveArchives(files);
}

std::shared_ptr<ItemArchiveData> SceneModel::GetItemArchiveData(const std::string& id) const {
    // The current map is searched before the storage box. The cast gives both pointers one type,
    // which the braced list needs.
    for (const ArchiveList* list : {static_cast<const ArchiveList*>(itemArchiveData.get()), &storageboxData})
        for (const auto& record : *list)
            if (record->itemData && record->itemData->id == id) return record;
    return nullptr;
}

// Steps first and returns the new value: a counter at MIN_INDEX gives MIN_INDEX + 1, one below it
// gives MIN_INDEX. At LAST_INDEX a plain increment would wrap to 0, the value that
// CheckRedundantData writes for no parent.
uint32_t SceneModel::GenerateItemIndex() {
    if (maxItemIndex < MIN_INDEX || maxItemIndex == LAST_INDEX)
        maxItemIndex = MIN_INDEX;
    else
        ++maxItemIndex;
    return maxItemIndex;
}

// Drops one link from the stored record with this index: its createParentIndex, or the entry
// relateIndex in its createIndexs. The other maps are searched first, then the elevator, then the
// ambulance, and the search ends at the first record found. relateIndex is not used for
// CreateParentIndex.
void SceneModel::CheckRedundantData(int mapId, uint32_t index, RedundantDataType type, uint32_t relateIndex) {
    auto repair = [&](ItemArchiveData& record) {
        if (type == RedundantDataType::CreateParentIndex) {
            record.createParentIndex = 0;
        } else {
            auto made = std::find(record.createIndexs.begin(), record.createIndexs.end(), relateIndex);
            // Only the first occurrence is erased; if there is none, the record stays as it is.
            if (made != record.createIndexs.end()) record.createIndexs.erase(made);
        }
    };
    for (auto& [id, list] : mapsData) {
        if (id == mapId) continue;
        if (auto record = FindIndex(*list, index)) {
            repair(*record);
            // Each map is listed once, however many of its records are repaired. The repair
            // reaches the disk with the next SaveArchiveData.
            if (std::find(needUpdateMapIds.begin(), needUpdateMapIds.end(), id) == needUpdateMapIds.end())
                needUpdateMapIds.push_back(id);
            return;
        }
    }
    // A vehicle in the current map carries live items, which repair themselves.
    if (!CurrentMapHolds(Script::ELEVATOR)) {
        if (auto record = FindIndex(elevatorData, index)) {
            repair(*record);
            needUpdateElevator = true;
            return;
        }
    }
    if (!CurrentMapHolds(Script::AMBULANCE)) {
        if (auto record = FindIndex(ambulanceData, index)) {
            repair(*record);
            needUpdateAmbulance = true;
        }
    }
}

void SceneModel::LoadArchiveData() {
    mapsData.clear();
    for (const MapData& map : mapConfig) {
        auto list = std::make_shared<ArchiveList>();
        // The result is not needed: a partly readable file still gives its good records, and
        // ReadArchiveFile sees to the damaged copy.
        ReadArchiveFile(saveManager.LoadMapArchive(map.id), SaveManager::GetMapKey(map.id), *list);
        if (!list->empty()) mapsData[map.id] = list;  // a map with no readable record is visited for the first time
    }
    // Comes after the maps, because it ends by raising the counter past the indexes found in
    // mapsData.
    LoadOtherArchiveData();
}

// Memory is emptied whatever happens on disk; false means that the wipe could not be committed and
// waits in SaveManager.
bool SceneModel::ResetArchiveData() {
    itemArchiveData = std::make_shared<ArchiveList>();
    mapsData.clear();
    storageboxData.clear();
    ambulanceData.clear();
    elevatorData.clear();
    mapBasicData.clear();
    needUpdateMapIds.clear();
    needUpdateElevator = needUpdateAmbulance = false;
    // Assigned, not raised with max as after a load: with all records gone there is no old index
    // to avoid.
    maxItemIndex = MIN_INDEX;
    std::vector<int> mapIds;
    for (const MapData& map : mapConfig) mapIds.push_back(map.id);
    return saveManager.ClearArchive(mapIds);
}

// Appends what can be read and tells whether that was everything. Of five entries with one unknown
// id, four are added and the result is false. Text that is not a JSON array adds nothing.
bool SceneModel::ParseItemArchiveData(const std::string& text, ArchiveList& list) const {
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        Log::Error("存档数据异常：{}  ->  {}", json.is_discarded() ? "not JSON" : "not a list", text);
        return false;
    }
    bool whole = true;
    for (auto& entry : json) {
        if (!entry.is_object()) {
            Log::Error("存档数据异常：{}  ->  {}", "not a record", DumpJson(entry));
            whole = false;
            continue;
        }
        // entry is moved from here and must not be used again, so the messages below print id or
        // object.
        ArchiveObject object = ArchiveJson::From(std::move(entry));
        std::string id = object.GetText(AttributeName::ID);
        auto config = GetItemData(id);
        if (!config) {
            Log::Error("ID：{}的物件不存在！", id);
            whole = false;  // the next save would lose it, so the file is kept aside
            continue;
        }
        try {
            list.push_back(ItemArchiveData::UnpackData(object, config));
        } catch (const ArchiveError& error) {
            Log::Error("存档数据异常：{}  ->  {}", error.what(), object.Dump());
            whole = false;
        }
    }
    return whole;
}

// True only when the file was there and every record in it was read. A missing file is neither
// logged nor copied, as with a map not yet saved.
bool SceneModel::ReadArchiveFile(const ArchiveRead& read, const std::string& name, ArchiveList& list) {
    if (read.status == engine::ReadStatus::Missing) return false;
    bool whole = read.text && ParseItemArchiveData(*read.text, list);
    if (!whole && read.status == engine::ReadStatus::Ok) saveManager.KeepDamagedCopy(name, read.bytes);
    return whole;
}

void SceneModel::LoadOtherArchiveData() {
    // Cleared first because parsing appends, and SaveArchiveData also calls this in mid-game when
    // it gives up.
    storageboxData.clear();
    elevatorData.clear();
    ambulanceData.clear();
    ReadArchiveFile(saveManager.LoadStorageBoxArchive(), SaveManager::GetStorageBoxKey(), storageboxData);
    ReadArchiveFile(saveManager.LoadElevatorArchive(), SaveManager::GetElevatorKey(), elevatorData);
    ReadArchiveFile(saveManager.LoadAmbulanceArchive(), SaveManager::GetAmbulanceKey(), ambulanceData);

    mapBasicData.clear();
    uint32_t stored = 0;
    ArchiveRead basic = saveManager.LoadMapBasicData();
    if (basic.text && !basic.text->empty()) {
        auto json = nlohmann::json::parse(*basic.text, nullptr, false);
        if (json.is_object()) {
            // json is copied, not moved, since the cameras are still to be read from it.
            ArchiveObject counter = ArchiveJson::From(json);
            stored = counter.GetUInt(MAX_ITEM_INDEX);
            // Without this key the default array is empty, and the maps fall back on the camera of
            // mapConfig.
            for (const auto& entry : json.value(MAP_BASIC_DATA, nlohmann::json::array())) {
                if (!entry.is_object()) continue;
                ArchiveObject camera = ArchiveJson::From(entry);
                // Of two entries for the same map the later one counts.
                mapBasicData[camera.GetInt(MAP_ID)] = camera.GetFloat(CAMERA_X);
            }
        } else {
            Log::Error("存档数据异常：{}  ->  {}", "the basic data is not an object", *basic.text);
            saveManager.KeepDamagedCopy(SaveManager::GetBasicDataKey(), basic.bytes);
        }
    } else if (basic.Damaged() && basic.status == engine::ReadStatus::Ok) {
        // Here the bytes were read but could not be decompressed.
        saveManager.KeepDamagedCopy(SaveManager::GetBasicDataKey(), basic.bytes);
    }
    // The counter never goes back, and never hands out an index that a stored record already has.
    maxItemIndex = std::max({maxItemIndex, stored, MIN_INDEX});
    // The stored counter is not enough, since the basic data may be lost while records survive.
    // With stored at 0 and a record numbered 812, the counter still ends at 812 or above.
    RaiseCounterPastIndexesRead();
}

// Asks the records in itemArchiveData, not the live items of the scene.
bool SceneModel::CurrentMapHolds(int scriptType) const {
    return std::any_of(itemArchiveData->begin(), itemArchiveData->end(),
                       [&](const auto& r) { return r->itemData && r->itemData->scriptType == scriptType; });
}

void SceneModel::RaiseCounterPastIndexesRead() {
    uint32_t highest =
        std::max({HighestIndex(storageboxData), HighestIndex(elevatorData), HighestIndex(ambulanceData)});
    for (const auto& [id, list] : mapsData) highest = std::max(highest, HighestIndex(*list));
    maxItemIndex = std::max(maxItemIndex, highest);
}

// Uses the keys that LoadOtherArchiveData reads, so a change of layout has to be made in both.
std::string SceneModel::BasicDataText() const {
    nlohmann::json cameras = nlohmann::json::array();
    // Braced pairs that begin with a string become a JSON object, so each camera is an object with
    // two members.
    for (const auto& [mapId, x] : mapBasicData) cameras.push_back({{MAP_ID, mapId}, {CAMERA_X, x}});
    return DumpJson({{MAX_ITEM_INDEX, maxItemIndex}, {MAP_BASIC_DATA, cameras}});
}

// The counterpart of ParseItemArchiveData for records without live items. An entry that was
// skipped while loading is not in the list and so drops out of the rewritten file; the damaged
// copy still has it if that could be written.
std::string SceneModel::PackRecords(const ArchiveList& list) const {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& record : list) {
        ArchiveObject object;
        record->PackData(object);
        array.push_back(ArchiveJson::Of(object));
    }
    return DumpJson(array);
}
