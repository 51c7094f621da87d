#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// 64-bit FNV-1a of some bytes, as 16 hex digits.
std::string ContentHash(std::string_view bytes);

/// What a step of the bake made from which input, kept in the output folder so that a later run redoes only what
/// changed. Keys are input paths relative to the content folder; outputs are relative to the output folder.
class Manifest {
public:
    struct Entry {
        std::string hash;
        std::vector<std::filesystem::path> outputs;
    };

    /// An unreadable or missing manifest is an empty one: everything is redone.
    Manifest(std::filesystem::path outputDir, std::string stepName);

    /// The input was made with this hash and all its outputs are still there.
    bool IsCurrent(const std::string& key, const std::string& hash) const;
    const Entry* Find(const std::string& key) const;
    void Record(const std::string& key, Entry entry);
    void Forget(const std::string& key);
    const std::map<std::string, Entry>& Entries() const { return entries; }
    /// Writes the manifest whole, through a temporary file.
    bool Save() const;

private:
    std::filesystem::path outputDir;
    std::filesystem::path file;
    std::map<std::string, Entry> entries;
};

}  // namespace bake
