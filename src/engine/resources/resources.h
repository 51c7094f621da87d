#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/service.h"

namespace engine {

/// Anything loaded from the baked resources: a model, a sound, a table. Shared by whoever uses it; unloaded when
/// nothing holds it any more and the game asks for a sweep.
class Resource {
public:
    virtual ~Resource() = default;
    const std::string& Path() const { return path; }

private:
    friend class Resources;
    std::string path;
};

/// The raw bytes of a resource that no other type claims (tables, texts).
class BytesResource : public Resource {
public:
    std::vector<uint8_t> bytes;
    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

/// An asynchronous load: done in a later frame, with the resource or nothing.
struct LoadRequest {
    std::string path;
    bool done = false;
    std::shared_ptr<Resource> resource;
    std::function<void()> release;  // lets go of whatever work started ahead of the read did not take
    bool IsDone() const { return done; }
};

/// Resources by path. A path is the file's place below the resources folder without its ending, compared without
/// regard to case ("prefabs/model/cup" finds prefabs/model/cup.json, "Audio/sound_drag" audio/sound_drag.ogg).
class Resources : public Service {
public:
    /// Makes a resource of one file ending from the file's path on disk; nullptr when the file is unreadable.
    using Reader = std::function<std::shared_ptr<Resource>(const std::string& file)>;
    /// Starts, off the main thread, what a reader of the file will need (decoded pictures, say), and hands back how
    /// to let go of what the read does not take. Called on the main thread; it must not wait.
    using Prefetch = std::function<std::function<void()>(const std::string& file)>;

    explicit Resources(std::string folder);
    static Resources& Get();

    /// Which reader handles an ending such as ".json"; files of other endings load as bytes.
    void RegisterReader(const std::string& ending, Reader reader);
    /// Lets an asynchronous load of that ending prepare its read at once, off the main thread, so that the loads asked
    /// for in one frame prepare side by side and the next frame's reads find most of their work done.
    void RegisterPrefetch(const std::string& ending, Prefetch prefetch);

    /// Loads now; nullptr (and a logged problem) when the path names nothing or the file is unreadable.
    std::shared_ptr<Resource> Load(std::string_view path);
    template <typename T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    /// Loads in the next frame.
    std::shared_ptr<LoadRequest> LoadAsync(std::string_view path);
    bool Exists(std::string_view path) const;
    /// Every path that begins with a prefix, in order ("prefabs/model/" lists the models).
    std::vector<std::string> PathsUnder(std::string_view prefix) const;
    /// The file behind a path, or the empty string.
    std::string FileOf(std::string_view path) const;
    const std::string& Folder() const { return folder; }
    /// Forgets every cached resource that nobody else holds; returns how many went.
    size_t UnloadUnused();
    /// Asks for that sweep at the start of the next frame, once what this frame destroys has gone and before the
    /// loads asked for in this frame are read, which it keeps: a place's pages are let go before the next place's
    /// take their room, and a screen opened again finds its drawing still read.
    void UnloadUnusedNextFrame() { sweepDue = true; }
    size_t CachedCount() const { return cache.size(); }
    /// Reads the folder again (after a bake).
    void Rescan();

    void BeginFrame() override;
    /// What only the last scene held goes with it.
    void SceneUnloading() override { UnloadUnusedNextFrame(); }
    int Order() const override { return -100; }

private:
    /// Forgets every cached resource that nobody else holds, but for the paths in `kept` (lower case).
    size_t Sweep(const std::set<std::string>& kept);

    std::string folder;
    std::unordered_map<std::string, std::string> files;  // lower-case path -> file
    std::unordered_map<std::string, Reader> readers;
    std::unordered_map<std::string, Prefetch> prefetches;
    std::unordered_map<std::string, std::shared_ptr<Resource>> cache;
    std::vector<std::shared_ptr<LoadRequest>> pending;
    bool sweepDue = false;
};

}  // namespace engine
