#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// What every step of the bake shares: where content comes from, where resources go, and what went wrong.
struct BakeContext {
    std::filesystem::path contentDir;
    std::filesystem::path outputDir;
    std::vector<std::string> problems;            // "file: id: reason", one per refusal
    std::vector<std::filesystem::path> redone{};  // inputs baked again in this run, as found below contentDir

    void Refuse(const std::filesystem::path& file, const std::string& id, const std::string& reason) {
        problems.push_back(file.string() + ": " + id + ": " + reason);
    }
};

/// Drawings: SVG templates of models, maps, screens and looks become sprite pages and node trees.
bool BakeModels(BakeContext& context);
/// Item records and combination rules become the two binary tables.
bool BakeTables(BakeContext& context);
/// Sounds and music become playable clips.
bool BakeSounds(BakeContext& context);
/// Effects: particle settings in TOML, checked and written for the engine.
bool BakeEffects(BakeContext& context);
/// What the desktop shows of the game: its window icon, the lettering it draws with, and the notices of both.
bool BakeDesktop(BakeContext& context);

}  // namespace bake
