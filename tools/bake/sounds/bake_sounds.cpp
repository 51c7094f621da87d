/*
 * Brings the baked clips in line with their recipes, making again only what changed. Recipes are
 * read and hashed, the hashes are compared with the manifest of the last bake, and the clips that
 * differ or are missing are rendered in parallel. Results are then gathered on the calling thread,
 * clips without a recipe are swept away, and the manifest is written last, so it records what was
 * really made.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bake_context.h"
#include "files.h"
#include "manifest.h"
#include "parallel.h"
#include "sounds/sound_recipe.h"
#include "sounds/sound_render.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Raised whenever the way clips are made changes, so that every clip is made again.
constexpr const char* SOUND_BAKE_VERSION = "sound-bake 1";
constexpr const char* MANIFEST_NAME = "sounds.manifest";
constexpr const char* CLIP_FOLDER = "Audio";
constexpr const char* WORK_FOLDER = ".sound-work";
constexpr unsigned THREADS_PER_CLIP = 2;  // a clip's synthesiser and encoder keep about two processors busy

/// What the manifest remembers of one baked clip: the hash of everything it was made from, and how it plays.
struct ManifestEntry {
    std::string hash;
    bool loop = false;
    bool music = false;
};

// A missing manifest gives an empty map, so every clip counts as out of date. A line that does not
// parse is skipped, which has the same effect for its clip.
std::map<std::string, ManifestEntry> ReadManifest(const fs::path& file) {
    std::map<std::string, ManifestEntry> entries;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        ManifestEntry entry;
        if (line.starts_with('#') || !(fields >> name >> entry.hash >> entry.loop >> entry.music)) continue;
        entries[name] = entry;
    }
    return entries;
}

// The {:d} matters: it writes the flags as 0 or 1, the form ReadManifest's stream extraction
// accepts, where plain {} would write true or false.
bool WriteManifest(const fs::path& file, const std::map<std::string, ManifestEntry>& entries) {
    std::string text = "# clip, hash of its recipe, 1 when it loops, 1 when it is music\n";
    for (const auto& [name, e] : entries) text += fmt::format("{} {} {:d} {:d}\n", name, e.hash, e.loop, e.music);
    return WriteWhole(file, text);
}

// Returns one entry per job, in job order, empty where the clip was made. The vector has its full
// size before the threads start, so each job writes only its own slot. Scratch folders are named
// after clips, so names must be unique among the jobs, which ReadSoundRecipes sees to.
std::vector<std::string> MakeClips(const std::vector<const SoundRecipe*>& jobs, const SoundTools& tools,
                                   const fs::path& clips, const fs::path& work) {
    std::vector<std::string> problems(jobs.size());
    ForEachInParallel(jobs.size(), BakeWorkers(THREADS_PER_CLIP), [&](size_t i) {
        fs::path scratch = work / jobs[i]->name;
        std::error_code error;
        fs::remove_all(scratch, error);
        fs::create_directories(scratch, error);
        problems[i] = RenderClip(*jobs[i], tools, scratch, clips / (jobs[i]->name + ".ogg"));
        fs::remove_all(scratch, error);
    });
    return problems;
}

}  // namespace

bool BakeSounds(BakeContext& context) {
    size_t problemsBefore = context.problems.size();
    std::vector<SoundRecipe> recipes = ReadSoundRecipes(context);
    bool readCleanly = context.problems.size() == problemsBefore;

    fs::path clips = context.outputDir / CLIP_FOLDER;
    fs::path manifestFile = context.outputDir / MANIFEST_NAME;
    std::error_code error;
    fs::create_directories(clips, error);
    if (error) {
        context.Refuse(clips, "sound bake", "cannot make the folder: " + error.message());
        return false;
    }
    std::map<std::string, ManifestEntry> manifest = ReadManifest(manifestFile);

    // These point into recipes, which must not grow or be reordered while jobs is in use.
    std::vector<const SoundRecipe*> jobs;
    std::map<std::string, ManifestEntry> wanted;
    for (const auto& recipe : recipes) {
        // The version is part of the hash, so raising it makes every stored hash differ.
        ManifestEntry entry{
            ContentHash(std::string(SOUND_BAKE_VERSION) + '\n' + recipe.name + '\n' + recipe.fingerprint), recipe.loop,
            recipe.music};
        wanted[recipe.name] = entry;
        auto old = manifest.find(recipe.name);
        bool current =
            old != manifest.end() && old->second.hash == entry.hash && fs::exists(clips / (recipe.name + ".ogg"));
        if (!current) jobs.push_back(&recipe);
    }

    if (!jobs.empty()) {
        SoundTools tools;
        if (!FindSoundTools(context, tools)) return false;
        std::vector<std::string> problems = MakeClips(jobs, tools, clips, context.outputDir / WORK_FOLDER);
        fs::remove_all(context.outputDir / WORK_FOLDER, error);
        for (size_t i = 0; i < jobs.size(); ++i) {
            const std::string& name = jobs[i]->name;
            if (problems[i].empty()) {
                // Only a success updates the record. After a failure the old entry, if there is
                // one, keeps its old hash, so the next bake tries the clip again.
                manifest[name] = wanted[name];
            } else {
                context.Refuse(jobs[i]->file, name, problems[i]);
            }
        }
    }

    // Clips whose recipe is gone are removed, unless some recipe could not be read: it may be the missing one, and its
    // last good clip stays until it reads again.
    if (readCleanly) {
        for (auto it = manifest.begin(); it != manifest.end();) {
            if (wanted.count(it->first)) {
                ++it;
                continue;
            }
            fs::remove(clips / (it->first + ".ogg"), error);
            it = manifest.erase(it);
        }
    }
    // Written even when some clips failed, so that those which succeeded are not rendered again
    // next time.
    if (!WriteManifest(manifestFile, manifest)) {
        context.Refuse(manifestFile, "sound bake", "cannot write the bake's record");
        return false;
    }
    return context.problems.size() == problemsBefore;
}

}  // namespace bake
