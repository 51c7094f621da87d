#pragma once
#include <filesystem>

namespace engine {

/// Marks a data folder as in use, so that a second copy of the game on the same folder can tell and keep off it.
/// The mark goes with the holder: released by Unlock, by destruction, and by the system when the process ends.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { Unlock(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// False when another holder has the folder, or the lock file cannot be made (the reason is logged).
    bool TryLockDataFolder(const std::filesystem::path& folder);
    void Unlock();
    bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

}  // namespace engine
