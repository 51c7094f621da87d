/*
 * Remembers each input's hash and outputs as JSON under the output folder. The constructor loads
 * what an earlier run saved, callers then ask IsCurrent, and Record and Forget change only the map
 * in memory. Nothing reaches the disk until Save, so a run that ends before it leaves the former
 * manifest in place.
 */
#include "manifest.h"

#include "files.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace bake {

namespace {
constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;
constexpr const char* MANIFEST_FOLDER = ".bake";
}  // namespace

std::string ContentHash(std::string_view bytes) {
    uint64_t hash = FNV_OFFSET;
    // The product wraps modulo 2^64, and unsigned bytes keep values above 127 from spreading a
    // sign into the upper bits.
    for (unsigned char byte : bytes) hash = (hash ^ byte) * FNV_PRIME;
    return fmt::format("{:016x}", hash);
}

Manifest::Manifest(std::filesystem::path output, std::string stepName)
    : outputDir(std::move(output)), file(outputDir / MANIFEST_FOLDER / (stepName + ".json")) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    // With exceptions off, broken JSON comes back as a discarded value, which is no object and so
    // leaves the map empty.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("inputs") || !json["inputs"].is_object()) return;
    for (const auto& [key, value] : json["inputs"].items()) {
        // A malformed entry is dropped alone, so only that input counts as changed.
        if (!value.is_object() || !value.contains("hash") || !value["hash"].is_string()) continue;
        Entry entry{value["hash"].get<std::string>(), {}};
        if (value.contains("outputs") && value["outputs"].is_array())
            for (const auto& made : value["outputs"])
                if (made.is_string()) entry.outputs.emplace_back(made.get<std::string>());
        entries[key] = std::move(entry);
    }
}

bool Manifest::IsCurrent(const std::string& key, const std::string& hash) const {
    const Entry* entry = Find(key);
    if (!entry || entry->hash != hash) return false;
    for (const auto& output : entry->outputs)
        if (!std::filesystem::exists(outputDir / output)) return false;
    return true;
}

const Manifest::Entry* Manifest::Find(const std::string& key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

void Manifest::Record(const std::string& key, Entry entry) {
    entries[key] = std::move(entry);
}

void Manifest::Forget(const std::string& key) {
    entries.erase(key);
}

bool Manifest::Save() const {
    nlohmann::json inputs = nlohmann::json::object();
    for (const auto& [key, entry] : entries) {
        nlohmann::json outputs = nlohmann::json::array();
        // Forward slashes keep the file the same on each platform.
        for (const auto& output : entry.outputs) outputs.push_back(output.generic_string());
        inputs[key] = {{"hash", entry.hash}, {"outputs", outputs}};
    }
    return WriteWhole(file, nlohmann::json{{"inputs", inputs}}.dump(1) + '\n');
}

}  // namespace bake
