/*
 * Gathers the distinct sprites of a bundle by walking its node tree, and releases what the shared
 * bundle and loader records hold. The records only store their counts; neither Dispose reads or
 * changes them.
 */
#include "framework/loading/asset_bundle_data.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/render/sprite_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "framework/loading/sprite_loader.h"

namespace {

void Add(std::vector<engine::SpritePtr>& sprites, const engine::SpritePtr& sprite) {
    // Skips empty sprites and repeats while keeping first-seen order: A, B, A gives A, B.
    if (sprite && std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) sprites.push_back(sprite);
}

// A node comes before its children, and each child's whole subtree before the next child.
void Collect(const engine::Node& node, std::vector<engine::SpritePtr>& sprites) {
    if (auto* renderer = node.GetComponent<engine::SpriteRenderer>()) Add(sprites, renderer->sprite);
    if (auto* list = node.GetComponent<engine::SpriteList>())
        for (const auto& frame : list->frames) Add(sprites, frame.sprite);
    for (const engine::Node* child : node.Children()) Collect(*child, sprites);
}

}  // namespace

std::vector<engine::SpritePtr> BundleSprites(const engine::Resource& bundle) {
    std::vector<engine::SpritePtr> sprites;
    // The cast gives null for a resource that is not a model, which leaves the result empty.
    if (auto* model = dynamic_cast<const engine::ModelResource*>(&bundle); model && model->Template())
        Collect(*model->Template(), sprites);
    return sprites;
}

AssetBundleData::AssetBundleData(std::shared_ptr<engine::LoadRequest> request, int count)
    : quoteNum(count), www(std::move(request)) {}

void AssetBundleData::Dispose() {
    www.reset();
    assetBundle.reset();
    sprites.clear();
}

void SpriteLoaderData::Dispose() {
    // Destroys the loader even if others still share the pointer; after the reset a second call
    // does nothing.
    if (loader) loader->Destroy(true);
    loader.reset();
}
