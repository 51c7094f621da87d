// The archives' reader at the start of a game: one file of the data folder holds any bytes (the first byte of the
// input picks which), and reading the town keeps to its promises: nothing but logged refusals and a kept copy.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/save_manager.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "engine/storage/storage.h"
#include "support/archived_items.h"
#include "support/memory_file_system.h"

namespace {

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
    test_support::MemoryFileSystem disk;
    disk.WriteFileSynced(FOLDER / FileOf(data[0]), std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    engine::Storage storage(FOLDER, disk);
    SaveManager saves(storage);
    SceneModel model(saves);
    test_support::AddArchiveKinds(model);
    model.LoadArchiveData();
    engine::Log::TakeProblems();
    return 0;
}
