#pragma once
#include <map>
#include <optional>
#include <set>

#include "engine/storage/file_system.h"

namespace test_support {

/// Thrown at the operation where a test pulls the plug.
struct SimulatedKill {};

/// A file system in memory that knows what a power cut would leave: file contents last synced, and the folder entries
/// as they were at each folder's last sync. It can fail, or stop the process, at its n-th operation.
class MemoryFileSystem final : public engine::FileSystem {
public:
    int operations = 0;
    std::optional<int> failAt;  // the operation with this number fails
    std::optional<int> killAt;  // the process stops at the operation with this number, which does half its work

    /// Forgets all that a power cut forgets: unsynced folder entries and unsynced file contents.
    void PowerCut() {
        entries = durableEntries;
        for (auto& [id, node] : nodes) node.data = node.durable;
    }
    void Heal() {
        failAt.reset();
        killAt.reset();
    }
    std::set<std::string> Names(const std::filesystem::path& folder) const {
        std::set<std::string> names;
        for (const auto& [path, id] : entries)
            if (path.parent_path() == folder) names.insert(path.filename().string());
        return names;
    }

    engine::ReadStatus ReadFile(const std::filesystem::path& path, std::string& bytes) override {
        bytes.clear();
        if (Step() == Outcome::Fail) return engine::ReadStatus::Failed;
        auto it = entries.find(path);
        if (it == entries.end()) return engine::ReadStatus::Missing;
        bytes = nodes[it->second].data;
        return engine::ReadStatus::Ok;
    }
    bool WriteFileSynced(const std::filesystem::path& path, const std::string& bytes) override {
        Outcome outcome = Step(true);
        auto it = entries.find(path);
        int id = it != entries.end() ? it->second : nextNode++;
        entries[path] = id;
        Node& node = nodes[id];
        if (outcome != Outcome::Go) {
            node.data = bytes.substr(0, bytes.size() / 2);
            if (outcome == Outcome::Kill) throw SimulatedKill{};
            return false;
        }
        node.data = node.durable = bytes;
        return true;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (Step() == Outcome::Fail) return false;
        auto it = entries.find(from);
        if (it == entries.end()) return false;
        int id = it->second;
        entries.erase(it);
        entries[to] = id;
        return true;
    }
    bool Remove(const std::filesystem::path& path) override {
        if (Step() == Outcome::Fail) return false;
        entries.erase(path);
        return true;
    }
    bool SyncFolder(const std::filesystem::path& folder) override {
        if (Step() == Outcome::Fail) return false;
        std::erase_if(durableEntries, [&](const auto& e) { return e.first.parent_path() == folder; });
        for (const auto& [path, id] : entries)
            if (path.parent_path() == folder) durableEntries[path] = id;
        return true;
    }
    bool Exists(const std::filesystem::path& path) override { return entries.count(path) != 0; }
    bool CreateFolders(const std::filesystem::path&) override { return Step() != Outcome::Fail; }
    std::vector<std::string> ListFiles(const std::filesystem::path& folder) override {
        auto names = Names(folder);
        return {names.begin(), names.end()};
    }

private:
    enum class Outcome { Go, Fail, Kill };
    struct Node {
        std::string data;
        std::string durable;
    };

    // Any operation but a write stops before it does anything; a write stops halfway.
    Outcome Step(bool halfway = false) {
        ++operations;
        if (killAt && operations == *killAt) {
            killAt.reset();
            if (!halfway) throw SimulatedKill{};
            return Outcome::Kill;
        }
        if (failAt && operations == *failAt) return Outcome::Fail;
        return Outcome::Go;
    }

    std::map<std::filesystem::path, int> entries;
    std::map<std::filesystem::path, int> durableEntries;
    std::map<int, Node> nodes;
    int nextNode = 1;
};

}  // namespace test_support
