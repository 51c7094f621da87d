#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/file_system.h"

namespace engine {

/// A set of file replacements and deletions in one folder that happen all together or not at all.
class Transaction {
public:
    struct Entry {
        std::string name;                  // a plain file name inside the folder
        std::optional<std::string> bytes;  // empty: the file is deleted
    };

    /// A later entry for the same name replaces the earlier one.
    void Write(const std::string& name, std::string bytes);
    void Delete(const std::string& name);

    bool Empty() const { return entries.empty(); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    void Put(Entry entry);

    std::vector<Entry> entries;
};

/// The files of one folder, read whole and changed only through transactions, so that a failed write or a power cut
/// leaves every set of files either wholly as it was or wholly as it was meant to become.
///
/// A commit writes each new file beside its target and syncs it, then writes and syncs a journal naming the set; from
/// that moment the set is decided. It then renames the new files into place, deletes what is to go, syncs the folder
/// and drops the journal. Opening a folder finishes a decided set and throws away the parts of an undecided one.
class Storage {
public:
    Storage(std::filesystem::path folder, FileSystem& fileSystem);

    ReadStatus Read(const std::string& name, std::string& bytes);
    bool Exists(const std::string& name);
    /// False when any step failed; the failure is logged, and the folder keeps the old files unless the set was
    /// already decided, in which case the next open or commit finishes it.
    bool Commit(const Transaction& transaction);

    const std::filesystem::path& Folder() const { return folder; }

    static constexpr const char* JOURNAL = "commit.journal";
    static constexpr const char* NEW_SUFFIX = ".new";

private:
    std::filesystem::path PathOf(const std::string& name) const { return folder / name; }
    bool WriteNewFiles(const Transaction& transaction);
    bool WriteJournal(const Transaction& transaction);
    bool Apply(const std::vector<Transaction::Entry>& entries);
    void Recover();
    void RemoveNewFiles();

    std::filesystem::path folder;
    FileSystem& fileSystem;
};

/// Whether a name may be used for a stored file: plain, and not one of storage's own.
bool IsStorableName(const std::string& name);

}  // namespace engine
