#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* LOCK_FILE = "mendwell.lock";
constexpr mode_t LOCK_FILE_MODE = 0644;

}  // namespace

bool DataFolderLock::TryLockDataFolder(const std::filesystem::path& folder) {
    Unlock();
    std::filesystem::path path = folder / LOCK_FILE;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LOCK_FILE_MODE);
    if (fd < 0) {
        Log::Error("cannot make the lock file {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            Log::Warning("the data folder {} is in use by another copy of the game", folder.string());
        else
            Log::Error("cannot lock {}: {}", path.string(), std::strerror(errno));
        close(fd);
        return false;
    }
    // Whose lock it is, for a person looking into the folder; the lock itself is the flock.
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && write(fd, pid.data(), pid.size()) < 0)
        Log::Warning("cannot note the process in {}", path.string());
    descriptor = fd;
    return true;
}

void DataFolderLock::Unlock() {
    if (descriptor < 0) return;
    close(descriptor);  // closing the only descriptor releases the flock
    descriptor = -1;
}

}  // namespace engine
