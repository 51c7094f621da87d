/*
 * Saves and wipes become storage transactions by way of one map of waiting files. SaveArchives and
 * ClearArchive fill unwritten, with compressed bytes for a write or nullopt for a delete.
 * CommitUnwritten sends the whole map together with the preferences and empties it once the commit
 * has succeeded. LoadArchive looks in the map before the storage, so the texts of a failed save
 * are what the game reads back.
 */
#include "data/save_manager.h"

#include "data/compressor.h"
#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "framework/consts/game_config.h"

namespace {

// Map 3, for example, is stored as map3_ followed by the version.
std::string Versioned(const std::string& base) {
    return base + "_" + GameConfig::GAME_VERSION;
}

}  // namespace

ArchiveVerdict DecideArchiveVersion(engine::Preferences::State state, const std::optional<std::string>& storedVersion) {
    if (state == engine::Preferences::State::Ok && storedVersion && *storedVersion != GameConfig::GAME_VERSION)
        return ArchiveVerdict::Wipe;
    return ArchiveVerdict::Keep;
}

engine::Storage& SaveManager::Storage() {
    engine::Storage& now = fixedStorage ? *fixedStorage : engine::DataStorage();
    // Storages are told apart by address. A change destroys the old Preferences object, so a
    // reference from Preferences() must not be held from one run to the next.
    if (&now != currentStorage) {
        if (currentStorage) unwritten.clear();  // they belong to the folder of an earlier run
        currentStorage = &now;
        preferences = std::make_unique<engine::Preferences>(now);
    }
    return now;
}

engine::Preferences& SaveManager::Preferences() {
    // Called for its effect: until the first call preferences is null.
    Storage();
    return *preferences;
}

std::string SaveManager::GetMapKey(int mapId) {
    return Versioned("map" + std::to_string(mapId));
}
std::string SaveManager::GetStorageBoxKey() {
    return Versioned("storagebox");
}
std::string SaveManager::GetElevatorKey() {
    return Versioned("elevator");
}
std::string SaveManager::GetAmbulanceKey() {
    return Versioned("ambulance");
}
std::string SaveManager::GetBasicDataKey() {
    return Versioned("basic_data");
}

ArchiveRead SaveManager::LoadArchive(const std::string& file) {
    ArchiveRead read;
    if (auto waiting = unwritten.find(file); waiting != unwritten.end()) {
        // A waiting delete reads as Missing, even while the old file is still on disk.
        read.status = waiting->second ? engine::ReadStatus::Ok : engine::ReadStatus::Missing;
        read.bytes = waiting->second.value_or("");
    } else {
        read.status = Storage().Read(file, read.bytes);
    }
    // Waiting bytes are compressed too, so both branches end here.
    if (read.status == engine::ReadStatus::Ok) read.text = Compressor::Uncompress(read.bytes);
    if (read.Damaged()) engine::Log::Error("archive {} cannot be read whole", file);
    return read;
}

bool SaveManager::SaveArchives(const std::map<std::string, std::string>& texts) {
    // A text replaces whatever waited under its name, a delete included.
    for (const auto& [file, text] : texts) unwritten[file] = Compressor::Compress(text);
    if (!CommitUnwritten()) {
        engine::Log::Error("the game could not be saved; {} archive files wait for the next save", unwritten.size());
        return false;
    }
    unwritten.clear();
    return true;
}

void SaveManager::KeepDamagedCopy(const std::string& file, const std::string& bytes) {
    // A transaction of its own: the copy is written at once, and nothing from unwritten goes with
    // it.
    engine::Transaction keep;
    keep.Write(file + DAMAGED_SUFFIX, bytes);
    if (Storage().Commit(keep))
        engine::Log::Warning("archive {} is kept as {}{}", file, file, DAMAGED_SUFFIX);
    else
        engine::Log::Error("archive {} could not be kept aside before it is overwritten", file);
}

bool SaveManager::ClearArchive(const std::vector<int>& mapIds) {
    // Whatever was waiting is dropped; a wipe that fails waits in its place, so that no later save brings back half.
    unwritten.clear();
    for (int mapId : mapIds) unwritten[GetMapKey(mapId)] = std::nullopt;
    for (const auto& file : {GetStorageBoxKey(), GetBasicDataKey(), GetElevatorKey(), GetAmbulanceKey()})
        unwritten[file] = std::nullopt;
    // The first GAME_VERSION is the preference key, the second the value stored under it.
    Preferences().Change(GAME_VERSION, std::string(GameConfig::GAME_VERSION));
    bool wiped = CommitUnwritten();
    if (!wiped) engine::Log::Error("the archives could not be wiped; the wipe waits for the next save");
    return wiped;
}

bool SaveManager::CommitUnwritten() {
    engine::Transaction transaction;
    for (const auto& [file, bytes] : unwritten) {
        if (bytes)
            transaction.Write(file, *bytes);
        else
            transaction.Delete(file);
    }
    Preferences().StageInto(transaction);
    if (!Storage().Commit(transaction)) return false;
    unwritten.clear();
    return true;
}

ArchiveVerdict SaveManager::CheckGameVersion() {
    engine::Preferences& stored = Preferences();
    std::optional<std::string> version;
    // Has is asked first so that a version never stored stays nullopt, whatever GetString gives
    // for a missing key.
    if (stored.Has(GAME_VERSION)) version = stored.GetString(GAME_VERSION);
    ArchiveVerdict verdict = DecideArchiveVersion(stored.LoadState(), version);
    // A nullopt version compares unequal too, so a first start stores the version here. After Wipe
    // nothing is stored: ClearArchive does that along with the deletes.
    if (verdict == ArchiveVerdict::Keep && version != GameConfig::GAME_VERSION)
        stored.SetString(GAME_VERSION, GameConfig::GAME_VERSION);
    return verdict;
}
