#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {
class Resource;
struct LoadRequest;
}  // namespace engine
class SpriteLoader;

/// Every sprite that a bundle holds, each once, in the order of its tree: a node's own sprite, then the frames of its
/// sprite list. A bundle that is no drawing holds none.
std::vector<engine::SpritePtr> BundleSprites(const engine::Resource& bundle);

/// One opened bundle in the table that sprite loaders share, with how many loaders hold it. Its sprites are taken
/// once, however many loaders share it.
struct AssetBundleData {
    AssetBundleData(std::shared_ptr<engine::LoadRequest> request, int quoteNum);
    /// Lets go of the request, the bundle and its sprites; whoever took sprites from it keeps them.
    void Dispose();

    int quoteNum;
    std::shared_ptr<engine::LoadRequest> www;  // the opening of the bundle, running or done
    std::shared_ptr<engine::Resource> assetBundle;
    std::vector<engine::SpritePtr> sprites;
};

/// A sprite loader held by count.
struct SpriteLoaderData {
    /// Destroys the loader together with its hold on the bundle.
    void Dispose();

    std::shared_ptr<SpriteLoader> loader;
    int quoteNum = 0;
};

/// A bundle's opening with the address it was asked for; `dontDestroy` keeps it past a sweep.
struct AssetBundleRequestData {
    std::shared_ptr<engine::LoadRequest> www;
    std::string url;
    bool dontDestroy = false;
};
