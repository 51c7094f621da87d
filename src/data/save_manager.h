#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "framework/singleton.h"

/// What the stored version asks for at start.
enum class ArchiveVerdict { Keep, Wipe };

/// Only a stored version that differs from this game's wipes the archives. Preferences that are missing or cannot be
/// read, or that hold no version, keep them: archive names carry the version, so files of another version are never
/// read as this one's anyway.
ArchiveVerdict DecideArchiveVersion(engine::Preferences::State state, const std::optional<std::string>& storedVersion);

/// One archive file as read: its compressed bytes as found, and its text when they could be read whole.
struct ArchiveRead {
    engine::ReadStatus status = engine::ReadStatus::Missing;
    std::string bytes;
    std::optional<std::string> text;  // empty when missing or damaged

    bool Damaged() const { return status == engine::ReadStatus::Failed || (status == engine::ReadStatus::Ok && !text); }
};

/// The only code that touches the player's storage: the archive files, each a compressed text replaced whole, and
/// the preferences. A save of several archives is written all or nothing; a save that fails keeps the old files and
/// is written again, with whatever comes later, by the next save.
class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* GAME_VERSION = "gameVersion";
    static constexpr const char* MAP_VIEW_LAMP_OPEN = "mapViewLampOpen";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    /// On the data folder of the running engine, followed from one run to the next.
    SaveManager() = default;
    /// On this storage only.
    explicit SaveManager(engine::Storage& fixed) : fixedStorage(&fixed) {}

    static std::string GetMapKey(int mapId);
    static std::string GetStorageBoxKey();
    static std::string GetElevatorKey();
    static std::string GetAmbulanceKey();
    static std::string GetBasicDataKey();

    /// A file that is waiting to be written reads as what it will hold.
    ArchiveRead LoadArchive(const std::string& name);
    ArchiveRead LoadMapArchive(int mapId) { return LoadArchive(GetMapKey(mapId)); }
    ArchiveRead LoadStorageBoxArchive() { return LoadArchive(GetStorageBoxKey()); }
    ArchiveRead LoadElevatorArchive() { return LoadArchive(GetElevatorKey()); }
    ArchiveRead LoadAmbulanceArchive() { return LoadArchive(GetAmbulanceKey()); }
    ArchiveRead LoadMapBasicData() { return LoadArchive(GetBasicDataKey()); }

    /// Writes the texts (file name -> text), with every earlier one still unwritten, in one transaction. False when
    /// it failed: the failure is logged, the old files stay, and the texts wait for the next save.
    bool SaveArchives(const std::map<std::string, std::string>& texts);
    /// Keeps the bytes of a file that could not be read whole beside it, before a save can overwrite it.
    void KeepDamagedCopy(const std::string& name, const std::string& bytes);
    /// Deletes the files of these maps and the shared archives, and stores this game's version, all in one
    /// transaction; whatever was waiting to be written is dropped.
    bool ClearArchive(const std::vector<int>& mapIds);

    /// The start-up check: the verdict on the stored version; a kept archive gets this game's version stored.
    ArchiveVerdict CheckGameVersion();

    std::string gameVersion() { return Preferences().GetString(GAME_VERSION); }
    void SetGameVersion(const std::string& version) { Preferences().SetString(GAME_VERSION, version); }
    bool IsMapViewLampOpen() { return Preferences().GetInt(MAP_VIEW_LAMP_OPEN) != 0; }
    void SetMapViewLampOpen(bool open) { Preferences().SetInt(MAP_VIEW_LAMP_OPEN, open ? 1 : 0); }

    std::string GetString(const std::string& key) { return Preferences().GetString(key); }
    int GetInt(const std::string& key) { return Preferences().GetInt(key); }
    float GetFloat(const std::string& key) { return Preferences().GetFloat(key); }
    bool SaveString(const std::string& key, const std::string& value) { return Preferences().SetString(key, value); }
    bool SaveInt(const std::string& key, int value) { return Preferences().SetInt(key, value); }
    bool SaveFloat(const std::string& key, float value) { return Preferences().SetFloat(key, value); }

    engine::Preferences& Preferences();

private:
    /// The storage now in use. When the data folder changes between runs, the preferences are read from the new one
    /// and whatever waited for the old one is dropped.
    engine::Storage& Storage();
    /// Every waiting file, with the preferences, in one transaction.
    bool CommitUnwritten();

    engine::Storage* fixedStorage = nullptr;
    engine::Storage* currentStorage = nullptr;
    std::unique_ptr<engine::Preferences> preferences;
    std::map<std::string, std::optional<std::string>> unwritten;  // name -> compressed bytes, or nothing to delete
};
