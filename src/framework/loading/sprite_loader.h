#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/task.h"
#include "framework/events/event_object.h"

namespace engine {
class Resource;
}

/// Loads every sprite of a bundle over later frames and reports on itself with "load.load_complete" or
/// "load.load_error". Loaders of the same bundle share it through the bundle table of `AssetBundleManager`, which
/// opens it once and counts its holders.
class SpriteLoader : public EventObject, public std::enable_shared_from_this<SpriteLoader> {
public:
    /// `isUnloadAB` gives the bundle back as soon as its sprites are taken; `isCommonRes` marks one of the shared
    /// common bundles. The path is kept as given.
    static std::shared_ptr<SpriteLoader> Create(const std::string& path, const std::string& resourceName,
                                                bool isUnloadAB, bool isCommonRes);

    /// Fires the error at once without a path; otherwise starts the load on the bootstrap's node.
    void Load();
    /// The first sprite of that name, or none.
    engine::SpritePtr GetSprite(const std::string& name) const;
    /// Forgets the handlers, the name and the sprites. With `isDestroyAssetBundle` or `isUnloadAB`, also gives back
    /// this loader's hold on its bundle, which goes when nobody holds it any more.
    void Destroy(bool isDestroyAssetBundle);
    void Destroy() override { Destroy(false); }

    const std::string& Path() const { return path; }
    const std::string& ResourceName() const { return resourceName; }
    const std::vector<engine::SpritePtr>& Resource() const { return resource; }
    /// The bundle held until Destroy; none with `isUnloadAB`.
    const std::shared_ptr<engine::Resource>& AssetBundle() const { return assetBundle; }

    std::any parameters;  // the caller's own context

private:
    SpriteLoader(std::string path, std::string resourceName, bool isUnloadAB, bool isCommonRes);
    static engine::Task LoadTask(std::shared_ptr<SpriteLoader> self);
    /// Takes one hold off the table's entry for `url`, which goes at none.
    static void Release(const std::string& url);

    std::string path;
    std::string resourceName;
    std::vector<engine::SpritePtr> resource;
    std::shared_ptr<engine::Resource> assetBundle;
    bool isUnloadAB;
    bool isCommonRes;
};
