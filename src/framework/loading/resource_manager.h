#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/task.h"
#include "framework/singleton.h"

namespace engine {
class AudioClip;
class Resource;
}  // namespace engine

/// A second resource facility, beside the loaders of the baked resources: it fetches bundles from the web and keeps
/// what they hold. A bundle is one file whose use the caller names: a resource or common resource is kept as its
/// bytes, a sound as a clip (Ogg Vorbis or WAV), a sprite bundle is a picture (PNG or JPEG) that becomes one sprite
/// named after the file, and a pooled template is a node file without pages. Each fetch reports "game.resource_loaded"
/// with the path on the manager, at once when the path is held already; a fetch that fails is logged and reported
/// by nothing, and may be asked for again.
class ResourceManager : public Singleton<ResourceManager> {
public:
    /// The web folder that bundles are fetched from, without a trailing slash; empty in this build, so that nothing
    /// is fetched and every fetch fails.
    static inline std::string bundleAddress;

    void LoadCommonResource(const std::string& path);
    void LoadResource(const std::string& path);
    void LoadSprite(const std::string& path);
    void LoadAudio(const std::string& path);
    /// Also registers a pool of copies of the template under the path, with these amounts. Fetched again while a
    /// fetch of the same path runs.
    void LoadAndPushPool(const std::string& path, int preloadAmount, int limitAmount, int cullAbove,
                         int cullMaxPerPass);

    void AddCallBack(const EventObjectHandler& handler);
    void RemoveCallBack(const EventObjectHandler& handler);

    engine::SpritePtr GetSprite(const std::string& name) const;
    size_t GetSpritesCount() const { return sprites.size(); }
    std::shared_ptr<engine::AudioClip> GetAudio(const std::string& name) const;
    size_t GetAudiosCount() const { return audios.size(); }
    /// A fetched resource or pooled template, or none.
    std::shared_ptr<engine::Resource> GetResource(const std::string& path) const;
    void UnloadResource(const std::string& path);

    /// Where the bundle of a path is fetched from; the empty string while `bundleAddress` is empty.
    static std::string GetPath(const std::string& path);

private:
    enum class Kind { Common, Plain, Pooled, Sound, Sprites };
    struct PoolAmounts {
        int preload = 0;
        int limit = 0;
        int cullAbove = 0;
        int cullMaxPerPass = 0;
    };

    bool Holds(Kind kind, const std::string& path) const;
    void Load(Kind kind, const std::string& path, PoolAmounts amounts);
    engine::Task Fetch(Kind kind, std::string path, PoolAmounts amounts);
    /// Keeps what the bundle holds; false when it holds nothing of its kind.
    bool Take(Kind kind, const std::string& path, const std::string& bytes, const PoolAmounts& amounts);
    void Loaded(const std::string& path);

    std::map<std::string, engine::SpritePtr> sprites;                  // by sprite name
    std::map<std::string, std::shared_ptr<engine::AudioClip>> audios;  // by path
    std::map<std::string, std::shared_ptr<engine::Resource>> commonResources;
    std::map<std::string, std::shared_ptr<engine::Resource>> resources;
    std::vector<std::string> loaders;  // paths whose fetch is running
};
