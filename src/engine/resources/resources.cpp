/*
 * Turns lower-case paths without endings into files on disk, reads a file when it is first asked
 * for and caches the result, so that later callers share one object. Rescan builds the index, and
 * Load looks in the cache first and then in that index, not on the disk. LoadAsync only queues a
 * request, at most starting a prefetch; BeginFrame later sweeps if asked to and then completes the
 * queue through Load. A resource leaves the cache only in a sweep that finds no other owner.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes of a file name.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::shared_ptr<Resource> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    auto resource = std::make_shared<BytesResource>();
    resource->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return resource;
}

}  // namespace

Resources::Resources(std::string resourcesFolder) : folder(std::move(resourcesFolder)) {
    Rescan();
}

Resources& Resources::Get() {
    return *Engine::Get().GetService<Resources>();
}

void Resources::Rescan() {
    // Only the index starts afresh. The cache stays, so a path loaded earlier keeps giving its old
    // object until a sweep drops it.
    files.clear();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Log::Error("no resources folder at {}", folder);
        return;
    }
    // The folder's own prefix is cut off as text: asking the file system for each relative path costs a start-up
    // some tens of milliseconds.
    const fs::path root = fs::path(folder);
    for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file()) continue;
        fs::path relative = it->path().lexically_relative(root);
        // Only the last ending goes: "Prefabs/Cup.v2.json" becomes "prefabs/cup.v2".
        std::string key = Lower((relative.parent_path() / relative.stem()).generic_string());
        // A model's page files share its stem; the node file, which names them, is what a path means.
        std::string ending = Lower(relative.extension().string());
        auto existing = files.find(key);
        // With cup.png and cup.json the node file wins in either order: it replaces a picture
        // found first and is not replaced by one found later.
        if (existing != files.end() && ending != ".json") continue;
        files[key] = it->path().string();
    }
}

void Resources::RegisterReader(const std::string& ending, Reader reader) {
    readers[Lower(ending)] = std::move(reader);
}

void Resources::RegisterPrefetch(const std::string& ending, Prefetch prefetch) {
    prefetches[Lower(ending)] = std::move(prefetch);
}

std::string Resources::FileOf(std::string_view path) const {
    auto it = files.find(Lower(path));
    return it == files.end() ? std::string() : it->second;
}

std::vector<std::string> Resources::PathsUnder(std::string_view prefix) const {
    std::string key = Lower(prefix);
    std::vector<std::string> found;
    for (const auto& [path, file] : files)
        if (path.compare(0, key.size(), key) == 0) found.push_back(path);
    std::sort(found.begin(), found.end());
    return found;
}

bool Resources::Exists(std::string_view path) const {
    return files.count(Lower(path)) > 0;
}

std::shared_ptr<Resource> Resources::Load(std::string_view path) {
    std::string key = Lower(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto found = files.find(key);
    if (found == files.end()) {
        Log::Warning("no resource at {}", path);
        return nullptr;
    }
    const std::string& file = found->second;
    std::string ending = Lower(fs::path(file).extension().string());
    auto reader = readers.find(ending);
    std::shared_ptr<Resource> resource = reader != readers.end() ? reader->second(file) : ReadBytes(file);
    if (!resource) {
        Log::Warning("could not read resource {} from {}", path, file);
        // A failure is not cached, so the next Load tries the file again.
        return nullptr;
    }
    resource->path = key;
    cache[key] = resource;
    return resource;
}

std::shared_ptr<LoadRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<LoadRequest>();
    request->path = std::string(path);
    std::string key = Lower(path);
    auto found = files.find(key);
    // A cached path needs no prefetch. An unknown one is queued all the same and ends as done with
    // a null resource.
    if (found != files.end() && !cache.count(key)) {
        auto prefetch = prefetches.find(Lower(fs::path(found->second).extension().string()));
        if (prefetch != prefetches.end()) request->release = prefetch->second(found->second);
    }
    pending.push_back(request);
    return request;
}

void Resources::BeginFrame() {
    // Requests made during a frame complete at the start of the next one.
    auto due = std::move(pending);
    pending.clear();
    // The flag is cleared before the sweep, so a sweep asked for from here on runs next frame.
    if (std::exchange(sweepDue, false)) {
        std::set<std::string> asked;
        // Requests keep the caller's spelling, while Sweep compares lower-case keys.
        for (const auto& request : due) asked.insert(Lower(request->path));
        Sweep(asked);
    }
    for (auto& request : due) {
        request->resource = Load(request->path);
        // Read from the cache, or after a load that took its own way, it leaves the prefetched work untaken.
        if (request->release) request->release();
        request->release = nullptr;
        request->done = true;
    }
}

size_t Resources::UnloadUnused() {
    return Sweep({});
}

size_t Resources::Sweep(const std::set<std::string>& kept) {
    size_t before = cache.size();
    // A resource may hold others (a model its pages), so sweep until nothing more goes.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of one means that only the cache holds it. A page visited before its model
            // still counts two in the first pass; once the model is erased, the second pass takes
            // the page.
            if (it->second.use_count() == 1 && !kept.contains(it->first)) {
                it = cache.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return before - cache.size();
}

}  // namespace engine
