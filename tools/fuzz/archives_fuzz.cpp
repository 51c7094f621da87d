// The archives' reader at the start of a game: one file of the data folder holds any bytes (the first byte of the
// input picks which), and reading the town keeps to its promises: nothing but logged refusals and a kept copy.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "data/save_manager.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "engine/storage/file_system.h"
#include "engine/storage/storage.h"
#include "framework/consts/item_script_type_const.h"

namespace {

namespace Script = ItemScriptTypeConst;

/// A folder in memory, so that a run touches no disk.
class MemoryFolder final : public engine::FileSystem {
public:
    engine::ReadStatus ReadFile(const std::filesystem::path& path, std::string& bytes) override {
        auto found = files.find(path);
        if (found == files.end()) return engine::ReadStatus::Missing;
        bytes = found->second;
        return engine::ReadStatus::Ok;
    }
    bool WriteFileSynced(const std::filesystem::path& path, const std::string& bytes) override {
        files[path] = bytes;
        return true;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        auto found = files.find(from);
        if (found == files.end()) return false;
        files[to] = std::move(found->second);
        files.erase(from);
        return true;
    }
    bool Remove(const std::filesystem::path& path) override {
        files.erase(path);
        return true;
    }
    bool SyncFolder(const std::filesystem::path&) override { return true; }
    bool Exists(const std::filesystem::path& path) override { return files.count(path) != 0; }
    bool CreateFolders(const std::filesystem::path&) override { return true; }
    std::vector<std::string> ListFiles(const std::filesystem::path& folder) override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files)
            if (path.parent_path() == folder) names.push_back(path.filename().string());
        return names;
    }

    std::map<std::filesystem::path, std::string> files;
};

const std::filesystem::path FOLDER = "/saves";

std::string FileOf(uint8_t choice) {
    switch (choice % 5) {
        case 0:
            return SaveManager::GetMapKey(1);
        case 1:
            return SaveManager::GetStorageBoxKey();
        case 2:
            return SaveManager::GetElevatorKey();
        case 3:
            return SaveManager::GetAmbulanceKey();
        default:
            return SaveManager::GetBasicDataKey();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    MemoryFolder disk;
    disk.files[FOLDER / FileOf(data[0])] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::Storage storage(FOLDER, disk);
    SaveManager saves(storage);
    SceneModel model(saves);
    for (auto [id, scriptType] :
         std::initializer_list<std::pair<const char*, int>>{{"chair", 0},
                                                            {"kid", Script::CHARACTER},
                                                            {"maker", Script::CREATE_ITEM_MACHINE},
                                                            {"cake", Script::FOOD},
                                                            {"elevator", Script::ELEVATOR},
                                                            {"ambulance", Script::AMBULANCE}}) {
        auto config = std::make_shared<ItemData>();
        config->id = id;
        config->scriptType = static_cast<uint8_t>(scriptType);
        model.itemConfig.push_back(config);
    }
    model.LoadArchiveData();
    engine::Log::TakeProblems();
    return 0;
}
