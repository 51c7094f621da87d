/*
 * Carries out file operations with POSIX calls, chiefly because fsync can then force data and
 * folder entries to disk. To replace a file durably, write the new bytes with WriteFileSynced
 * under another name, Rename it over the old file, then call SyncFolder on the folder. Failed
 * reads, writes, renames, deletions and folder syncs are logged here and reported through the
 * return value.
 */
#include "engine/storage/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

// Reads errno, so it must be called before anything else, such as close, can overwrite it.
void LogFailure(const char* what, const std::filesystem::path& path) {
    Log::Error("storage: {} {} failed: {}", what, path.string(), std::strerror(errno));
}

// Retries writes cut short by signals and writes that the kernel took only in part.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure, since retrying could loop forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

ReadStatus DiskFileSystem::ReadFile(const std::filesystem::path& path, std::string& bytes) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is not logged; it gets its own status so that callers can tell it from an
        // unreadable one.
        if (errno == ENOENT) return ReadStatus::Missing;
        LogFailure("opening", path);
        return ReadStatus::Failed;
    }
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            LogFailure("reading", path);
            ::close(fd);
            // Drops what was read so far, so a failed read never passes for a short file.
            bytes.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool DiskFileSystem::WriteFileSynced(const std::filesystem::path& path, const std::string& bytes) {
    // An existing file is emptied on opening, so a failure after this leaves it incomplete.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("creating", path);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) LogFailure("writing", path);
    if (ok && ::fsync(fd) != 0) {
        LogFailure("syncing", path);
        ok = false;
    }
    // Closes after a failure too, but logs only the first problem.
    if (::close(fd) != 0 && ok) {
        LogFailure("closing", path);
        ok = false;
    }
    return ok;
}

bool DiskFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    LogFailure("renaming", from);
    return false;
}

bool DiskFileSystem::Remove(const std::filesystem::path& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LogFailure("deleting", path);
    return false;
}

bool DiskFileSystem::SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure("opening folder", folder);
        return false;
    }
    // Syncing a file does not cover its name; a new or renamed entry is made durable by syncing
    // its folder.
    bool ok = ::fsync(fd) == 0;
    if (!ok) LogFailure("syncing folder", folder);
    ::close(fd);
    return ok;
}

bool DiskFileSystem::Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool DiskFileSystem::CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return true;
    Log::Error("storage: creating folder {} failed: {}", folder.string(), error.message());
    return false;
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Lists only the folder itself, in no set order; a folder that cannot be opened gives an empty
    // list without a log entry.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    return names;
}

DiskFileSystem& DiskFileSystem::Shared() {
    static DiskFileSystem disk;
    return disk;
}

}  // namespace engine
