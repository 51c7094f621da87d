#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class ReadStatus { Ok, Missing, Failed };

/// The few file operations that storage needs, so that tests can fail or cut the power at any one of them.
/// Every operation reports failure by its result; none throws.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual ReadStatus ReadFile(const std::filesystem::path& path, std::string& bytes) = 0;
    /// Creates or truncates the file, writes all bytes and flushes them to the disk before it returns.
    virtual bool WriteFileSynced(const std::filesystem::path& path, const std::string& bytes) = 0;
    /// Replaces `to` by `from` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Deleting a file that does not exist succeeds.
    virtual bool Remove(const std::filesystem::path& path) = 0;
    /// Makes the folder's entries (creations, renames, deletions) survive a power cut.
    virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
    virtual bool Exists(const std::filesystem::path& path) = 0;
    virtual bool CreateFolders(const std::filesystem::path& folder) = 0;
    /// Names of the plain files in the folder; empty when it does not exist.
    virtual std::vector<std::string> ListFiles(const std::filesystem::path& folder) = 0;
};

/// The real disk.
class DiskFileSystem final : public FileSystem {
public:
    ReadStatus ReadFile(const std::filesystem::path& path, std::string& bytes) override;
    bool WriteFileSynced(const std::filesystem::path& path, const std::string& bytes) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool Remove(const std::filesystem::path& path) override;
    bool SyncFolder(const std::filesystem::path& folder) override;
    bool Exists(const std::filesystem::path& path) override;
    bool CreateFolders(const std::filesystem::path& folder) override;
    std::vector<std::string> ListFiles(const std::filesystem::path& folder) override;

    static DiskFileSystem& Shared();
};

}  // namespace engine
