/*
 * Carries out a Transaction as synced new files, a journal and renames, and replays the journal
 * after an interruption. Commit and Recover share Apply, which takes its entries from the caller
 * or from the parsed journal. Whether a set is decided is read from the journal's presence on
 * disk, not from a member, so it outlives the process. The constructor and Commit both deal with
 * an old journal before new files are written, because those could overwrite files the old set
 * still needs.
 */
#include "engine/storage/storage.h"

#include <algorithm>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {

// ParseJournal accepts no other first line, so changing this text makes Recover drop journals
// written with the old one.
constexpr const char* JOURNAL_HEADER = "mendwell journal 1";
constexpr const char* JOURNAL_END = "end";
constexpr const char* WRITE_WORD = "write";
constexpr const char* DELETE_WORD = "delete";

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Writing a.json and deleting b.json gives the header, "write a.json", "delete b.json" and "end".
// The bytes are left out, as they already lie in the new files.
std::string JournalText(const Transaction& transaction) {
    std::string text = std::string(JOURNAL_HEADER) + "\n";
    for (const auto& entry : transaction.Entries())
        text += std::string(entry.bytes ? WRITE_WORD : DELETE_WORD) + " " + entry.name + "\n";
    return text + JOURNAL_END + "\n";
}

// The entries of a whole journal; nothing when it was cut short or altered.
std::optional<std::vector<Transaction::Entry>> ParseJournal(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != JOURNAL_HEADER) return std::nullopt;
    std::vector<Transaction::Entry> entries;
    while (std::getline(lines, line)) {
        // Only the end line yields a result; running out of lines before it means the journal is
        // incomplete.
        if (line == JOURNAL_END) return entries;
        // Splitting at the first space lets names contain spaces: "write my save.json" names "my
        // save.json".
        auto space = line.find(' ');
        if (space == std::string::npos) return std::nullopt;
        std::string word = line.substr(0, space);
        std::string name = line.substr(space + 1);
        if (!IsStorableName(name)) return std::nullopt;
        // The empty string only marks a write. Apply tests whether bytes is set and takes the
        // content from the new file.
        if (word == WRITE_WORD)
            entries.push_back({name, std::string()});
        else if (word == DELETE_WORD)
            entries.push_back({name, std::nullopt});
        else
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// A line break would split a journal line, and a name such as "a.new" would be deleted by
// RemoveNewFiles.
bool IsStorableName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\n') == std::string::npos && name.find('\0') == std::string::npos &&
           !EndsWith(name, Storage::NEW_SUFFIX) && name != Storage::JOURNAL;
}

void Transaction::Write(const std::string& name, std::string bytes) {
    Put({name, std::move(bytes)});
}

void Transaction::Delete(const std::string& name) {
    Put({name, std::nullopt});
}

// Keeps one entry per name, since two writes of one name would share a single new file. The
// replacement stays at the earlier entry's position.
void Transaction::Put(Entry entry) {
    auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == entry.name; });
    if (same != entries.end())
        *same = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

Storage::Storage(std::filesystem::path folderPath, FileSystem& files)
    : folder(std::move(folderPath)), fileSystem(files) {
    // Recovery runs before the first Read, so callers see a decided set finished if it can be.
    Recover();
}

ReadStatus Storage::Read(const std::string& name, std::string& bytes) {
    if (!IsStorableName(name)) {
        Log::Error("storage: {} is not a storable name", name);
        bytes.clear();
        return ReadStatus::Failed;
    }
    return fileSystem.ReadFile(PathOf(name), bytes);
}

bool Storage::Exists(const std::string& name) {
    return IsStorableName(name) && fileSystem.Exists(PathOf(name));
}

bool Storage::Commit(const Transaction& transaction) {
    if (transaction.Empty()) return true;
    // All names are checked before the disk is touched, so one bad name refuses the whole set with
    // no files left behind.
    for (const auto& entry : transaction.Entries()) {
        if (!IsStorableName(entry.name)) {
            Log::Error("storage: refusing to store {}", entry.name);
            return false;
        }
    }
    // A set that an earlier commit decided but could not finish goes first, so that the sets stay in order.
    if (fileSystem.Exists(PathOf(JOURNAL))) {
        Recover();
        // A journal that is still there may need its new files, so this set must not start.
        if (fileSystem.Exists(PathOf(JOURNAL))) return false;
    }
    if (!fileSystem.CreateFolders(folder) || !WriteNewFiles(transaction) || !WriteJournal(transaction)) {
        // A journal that made it into the folder has decided the set: its files must stay for the next open.
        bool decided = fileSystem.Exists(PathOf(JOURNAL));
        // The journal's rename can succeed and the folder sync after it fail. The set is then
        // decided although WriteJournal returned false, and removing its new files would lose
        // data.
        if (!decided) RemoveNewFiles();
        Log::Error("storage: a save of {} files in {} failed{}", transaction.Entries().size(), folder.string(),
                   decided ? "; it is finished at the next start" : "; the old files stay");
        return false;
    }
    if (Apply(transaction.Entries())) return true;
    Log::Error("storage: a save in {} could not be finished; it is finished at the next start", folder.string());
    return false;
}

bool Storage::WriteNewFiles(const Transaction& transaction) {
    for (const auto& entry : transaction.Entries())
        if (entry.bytes && !fileSystem.WriteFileSynced(PathOf(entry.name + NEW_SUFFIX), *entry.bytes)) return false;
    return true;
}

// The journal is written under a temporary name and renamed, so a half-written one never stands
// under the real name. The folder sync also makes the entries of the new files last.
bool Storage::WriteJournal(const Transaction& transaction) {
    auto fresh = PathOf(std::string(JOURNAL) + NEW_SUFFIX);
    return fileSystem.WriteFileSynced(fresh, JournalText(transaction)) && fileSystem.Rename(fresh, PathOf(JOURNAL)) &&
           fileSystem.SyncFolder(folder);
}

// Can run again from the top after stopping at any entry: files already moved are skipped, and
// deleting a missing file succeeds.
bool Storage::Apply(const std::vector<Transaction::Entry>& entries) {
    for (const auto& entry : entries) {
        if (entry.bytes) {
            auto fresh = PathOf(entry.name + NEW_SUFFIX);
            // Missing when an earlier attempt already moved it into place.
            if (fileSystem.Exists(fresh) && !fileSystem.Rename(fresh, PathOf(entry.name))) return false;
        } else if (!fileSystem.Remove(PathOf(entry.name))) {
            return false;
        }
    }
    // The journal may go only once the renames are lasting, and must be gone for good before the next set begins.
    return fileSystem.SyncFolder(folder) && fileSystem.Remove(PathOf(JOURNAL)) && fileSystem.SyncFolder(folder);
}

void Storage::Recover() {
    std::string text;
    ReadStatus status = fileSystem.ReadFile(PathOf(JOURNAL), text);
    if (status == ReadStatus::Ok) {
        if (auto entries = ParseJournal(text)) {
            Log::Warning("storage: finishing a save that was cut short in {}", folder.string());
            if (!Apply(*entries)) {
                Log::Error("storage: could not finish the save in {}", folder.string());
                // Returns before the cleanup below, because the journal still refers to the new
                // files.
                return;
            }
        } else {
            Log::Error("storage: dropping an unreadable journal in {}", folder.string());
            fileSystem.Remove(PathOf(JOURNAL));
        }
    } else if (status == ReadStatus::Failed) {
        return;  // keep every file as it is until the journal can be read
    }
    // Reached once the journal was missing, finished or dropped, so new files still here belong to
    // no pending set.
    RemoveNewFiles();
}

void Storage::RemoveNewFiles() {
    for (const auto& name : fileSystem.ListFiles(folder))
        if (EndsWith(name, NEW_SUFFIX)) fileSystem.Remove(PathOf(name));
}

}  // namespace engine
