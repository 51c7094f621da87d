#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "bake_context.h"
#include "files.h"
#include "manifest.h"
#include "parallel.h"
#include "template_baker.h"

namespace bake {

namespace {

/// Bumped whenever the node file, the pages or the drawing of sprites change, so that everything is baked again.
constexpr std::string_view MODELS_VERSION = "models 5";
constexpr const char* PALETTE = "palette.css";
constexpr const char* STAGING = ".bake/staging-models";

/// Each folder of content/ that holds SVG templates, and what its templates become.
struct FolderRule {
    std::string_view folder;
    std::string_view prefix;
    std::string_view material;
    bool needsModel;
    double pixelsPerUnit;
};
constexpr const char* DESKTOP_FOLDER = "desktop";  // the icon, which the desktop step bakes
constexpr std::array FOLDERS{
    FolderRule{"models", "prefabs/model/", "lit", true, WORLD_PIXELS_PER_UNIT},
    FolderRule{"maps", "prefabs/map/", "lit", false, WORLD_PIXELS_PER_UNIT},
    FolderRule{"screens", "prefabs/ui/scene/", "plain", false, SCREEN_PIXELS_PER_UNIT},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Finds every SVG below content/ and names its resource; refuses files that would clash or have no folder.
std::vector<TemplateSource> FindTemplates(BakeContext& context) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(context.contentDir))
        if (entry.is_regular_file() && Lower(entry.path().extension().string()) == ".svg" &&
            entry.path().lexically_relative(context.contentDir).begin()->string() != DESKTOP_FOLDER)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<TemplateSource> sources;
    std::map<std::string, std::filesystem::path> byResource;
    for (const auto& file : files) {
        auto relative = file.lexically_relative(context.contentDir);
        std::string folder = relative.begin()->string();
        auto rule =
            std::find_if(FOLDERS.begin(), FOLDERS.end(), [&](const FolderRule& r) { return r.folder == folder; });
        std::string stem = file.stem().string();
        if (rule == FOLDERS.end() || relative.begin()->string() == relative.string()) {
            context.Refuse(file, stem, "SVG templates live below models/, maps/ or screens/");
            continue;
        }
        TemplateSource source{file,
                              std::string(rule->prefix) + Lower(stem),
                              stem,
                              std::string(rule->material),
                              rule->needsModel,
                              rule->pixelsPerUnit,
                              SHARED_PAGE_PIXELS};
        auto [it, fresh] = byResource.emplace(source.resourcePath, file);
        if (!fresh) {
            context.Refuse(file, stem,
                           fmt::format("{} already comes from {}", source.resourcePath, it->second.string()));
            continue;
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

/// A template to bake again: its source, its key in the manifest, the hash it is baked from, and its text.
struct TemplateJob {
    TemplateSource source;
    std::string key;
    std::string hash;
    std::string text;
};

/// Moves a baked template's files into place, pages before the node file, and drops what it no longer makes.
bool Publish(const std::vector<std::filesystem::path>& outputs, const Manifest::Entry* previous,
             const std::filesystem::path& staging, const std::filesystem::path& outputDir) {
    std::error_code error;
    for (const auto& output : outputs) {
        std::filesystem::create_directories((outputDir / output).parent_path(), error);
        std::filesystem::rename(staging / output, outputDir / output, error);
        if (error) return false;
    }
    if (previous)
        for (const auto& old : previous->outputs)
            if (std::find(outputs.begin(), outputs.end(), old) == outputs.end())
                std::filesystem::remove(outputDir / old, error);
    return true;
}

}  // namespace

bool BakeModels(BakeContext& context) {
    size_t problemsBefore = context.problems.size();
    auto palettePath = context.contentDir / PALETTE;
    auto palette = ReadWhole(palettePath);
    if (!palette) {
        context.Refuse(palettePath, PALETTE, "the palette is missing");
        return false;
    }
    Manifest manifest(context.outputDir, "models");
    auto staging = context.outputDir / STAGING;
    std::error_code error;
    std::filesystem::remove_all(staging, error);

    std::vector<std::string> keys;
    std::vector<TemplateJob> jobs;
    for (auto& source : FindTemplates(context)) {
        std::string key = source.file.lexically_relative(context.contentDir).generic_string();
        keys.push_back(key);
        auto text = ReadWhole(source.file);
        if (!text) {
            context.Refuse(source.file, source.rootName, "cannot be read");
            continue;
        }
        std::string hash = ContentHash(std::string(MODELS_VERSION) + '\0' + *palette + '\0' + *text);
        if (manifest.IsCurrent(key, hash)) continue;
        context.redone.push_back(source.file);
        jobs.push_back({std::move(source), std::move(key), std::move(hash), std::move(*text)});
    }
    // Each template bakes on its own, refusing into a context of its own; what they made is published in order.
    std::vector<BakeContext> jobContexts(jobs.size(), BakeContext{context.contentDir, context.outputDir, {}});
    std::vector<std::optional<std::vector<std::filesystem::path>>> made(jobs.size());
    ForEachInParallel(jobs.size(), BakeWorkers(), [&](size_t i) {
        made[i] = BakeTemplate(jobs[i].source, jobs[i].text, *palette, staging, jobContexts[i]);
    });
    for (size_t i = 0; i < jobs.size(); ++i) {
        const TemplateJob& job = jobs[i];
        for (auto& problem : jobContexts[i].problems) context.problems.push_back(std::move(problem));
        if (!made[i]) continue;  // the last good resources stay
        if (!Publish(*made[i], manifest.Find(job.key), staging, context.outputDir)) {
            context.Refuse(job.source.file, job.source.rootName,
                           "cannot move the baked files into " + context.outputDir.string());
            continue;
        }
        manifest.Record(job.key, {job.hash, *made[i]});
    }
    // Templates whose SVG is gone take their resources with them, unless a moved or renamed SVG makes them now.
    std::vector<std::string> gone;
    std::set<std::filesystem::path> kept;
    for (const auto& [key, entry] : manifest.Entries()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            gone.push_back(key);
        else
            kept.insert(entry.outputs.begin(), entry.outputs.end());
    }
    for (const auto& key : gone) {
        for (const auto& output : manifest.Find(key)->outputs)
            if (!kept.contains(output)) std::filesystem::remove(context.outputDir / output, error);
        manifest.Forget(key);
    }
    std::filesystem::remove_all(staging, error);
    if (!manifest.Save()) context.Refuse(context.outputDir, "models", "cannot write the bake's manifest");
    return context.problems.size() == problemsBefore;
}

}  // namespace bake
