#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/archivable.h"
#include "data/compose_data.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "data/save_manager.h"
#include "framework/singleton.h"

using ArchiveList = std::vector<std::shared_ptr<ItemArchiveData>>;

/// A play map: its id and the camera x of a first visit.
struct MapData {
    int id = 0;
    float basicLight = 0;
    float sunLight = 0;
    float cameraX = 0;
};

/// The game's data for the whole run: the configuration tables, and the archive records of every item that is not
/// live in the current play scene, one list per visited map and the shared lists of the drawer, the elevator and the
/// ambulance. It writes them through the save manager.
class SceneModel : public Singleton<SceneModel> {
public:
    enum class RedundantDataType { CreateParentIndex = 0, CreateIndex = 1 };

    static constexpr uint32_t MIN_INDEX = 1000;
    static constexpr const char* MAX_ITEM_INDEX = "maxItemIndex";
    static constexpr const char* MAP_BASIC_DATA = "mapBasicData";
    static constexpr const char* MAP_ID = "mapId";
    static constexpr const char* CAMERA_X = "cameraX";
    static constexpr float MAP_VIEW_SCROLL_UNSET = -2147483648.0f;

    /// On the shared save manager.
    SceneModel();
    explicit SceneModel(SaveManager& saveManager);

    // Configuration.
    /// Undoes the table scrambling and parses "item.bytes" or "compose.bytes"; false, with the error in the log,
    /// when the table cannot be read (the error names the table and the record). A table of another name is noted
    /// in the log and skipped, and counts as read.
    bool ParserConfig(const std::string& name, std::vector<uint8_t> bytes);
    /// Both take the bytes as stored, scrambled; both throw TableError.
    void ParseItemConfig(std::vector<uint8_t> bytes);
    void ParseComposeConfig(std::vector<uint8_t> bytes);
    std::shared_ptr<ItemData> GetItemData(const std::string& id) const;
    std::optional<std::vector<ComposeData>> GetComposeData(const std::string& id) const;
    std::shared_ptr<ItemData> GetItemDataByTyreId(int tyreId) const;
    std::shared_ptr<ItemData> GetClothingDataByTopsId(int topsId) const;
    std::shared_ptr<ItemData> GetBabyClothingDataByTopsId(int topsId) const;
    std::shared_ptr<ItemData> GetItemDataByPantsId(int pantsId) const;
    std::shared_ptr<ItemData> GetItemDataByShoesId(int shoesId) const;

    // Archives.
    /// Before a map is built: a new empty current list; stored lists are untouched.
    void InitData();
    /// Makes the map's stored list the current one, or marks the map a first visit; sets the camera x.
    void LoadArchiveData(int mapId);
    /// Archives the current map from its live items; false when nothing was written (the reason is logged). The
    /// files of one save are written all or nothing; a failed write keeps the old files and the model goes on.
    bool SaveArchiveData(int mapId, std::span<Archivable* const> items, float cameraX, uint32_t counter);
    std::shared_ptr<ItemArchiveData> GetItemArchiveData(const std::string& id) const;
    uint32_t GenerateItemIndex();
    /// Repairs a creator link to an item that is not live: searches the other maps' lists, then the elevator's and
    /// the ambulance's unless the current map holds that vehicle; the changed list is written at the next save.
    void CheckRedundantData(int mapId, uint32_t index, RedundantDataType type, uint32_t relateIndex);
    /// Reads every stored archive into memory; called once at start, after the version check. Files that cannot be
    /// read whole are kept aside as ".damaged" copies, and the counter is raised past every index read.
    void LoadArchiveData();
    /// Wipes every archive, in memory and on the disk, and stores this game's version with it.
    bool ResetArchiveData();

    /// Reads a JSON array of records into the list; false when some of it could not be read or names an id that the
    /// configuration does not know (each logged and skipped).
    bool ParseItemArchiveData(const std::string& text, ArchiveList& list) const;

    std::vector<std::shared_ptr<ItemData>> itemConfig;
    std::vector<ComposeData> composeConfig;
    std::array<MapData, 6> mapConfig;
    std::map<int, float> mapBasicData;                     // map id -> last camera x
    std::map<int, std::shared_ptr<ArchiveList>> mapsData;  // map id -> stored records
    std::shared_ptr<ArchiveList> itemArchiveData;          // the map being built
    ArchiveList storageboxData;
    ArchiveList elevatorData;
    ArchiveList ambulanceData;
    std::vector<int> needUpdateMapIds;  // other maps changed by a link repair, written at the next save
    bool needUpdateElevator = false;
    bool needUpdateAmbulance = false;
    bool isEmptyScene = true;
    bool isSBArchiveExist = false;
    uint32_t maxItemIndex = 0;
    float cameraX = 0;
    bool isElevatorTransfer = false;
    bool isAmbulanceTransfer = false;
    float mapViewScrollX = MAP_VIEW_SCROLL_UNSET;

private:
    /// Reads one archive file into a list; a damaged file is kept aside. False when it was missing or unreadable.
    bool ReadArchiveFile(const ArchiveRead& read, const std::string& name, ArchiveList& list);
    /// The drawer, elevator, ambulance and basic data, from their files.
    void LoadOtherArchiveData();
    bool CurrentMapHolds(int scriptType) const;
    void RaiseCounterPastIndexesRead();
    std::string BasicDataText() const;
    std::string PackRecords(const ArchiveList& list) const;

    SaveManager& saveManager;
};
