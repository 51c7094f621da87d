/*
 * Turns parsed node templates into detached node trees that are kept as resources and cloned for
 * use. The reader for node files gathers one texture for each page and then builds the tree
 * recursively; ModelFromText takes the same path with null pages. Registered builders run inside
 * that recursion, so one added later does not affect models already built. PrefetchModelPages
 * starts the decoding ahead of a read and returns the function that lets go of it.
 */
#include "engine/resources/model_resource.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/animation.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_properties.h"
#include "engine/render/display.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_template.h"

namespace engine {
namespace {

// A static inside a function exists from its first use, so builders can be registered even while
// other static objects are still being initialised.
std::vector<NodeBuilder>& Builders() {
    static std::vector<NodeBuilder> builders;
    return builders;
}

struct Materials {
    Material material;
    bool lit;
};

Materials MaterialOf(SpriteMaterial source) {
    switch (source) {
        case SpriteMaterial::Lit:
            return {Material::Plain, true};
        case SpriteMaterial::Fill:
            return {Material::Fill, true};
        case SpriteMaterial::Water:
            return {Material::Water, true};
        case SpriteMaterial::Blur:
            return {Material::Blur, true};
        case SpriteMaterial::Plain:
            return {Material::Plain, false};
    }
    // Reached only by a value that is none of the enumerators; it is drawn as plain and lit.
    return {Material::Plain, true};
}

// Gives null when the page index is out of range or the page has no texture, and the node then
// keeps a renderer without a sprite. The pivot is turned over with the rect's height: for a height
// of 100, a pivot y of 30 and 50 pixels per unit it becomes (100 - 30) / 50 = 1.4 units from the
// bottom.
SpritePtr MakeSprite(const SpriteTemplate& source, const std::string& name, const std::vector<TexturePtr>& pages,
                     float templatePixelsPerUnit) {
    float pixelsPerUnit = source.pixelsPerUnit > 0 ? source.pixelsPerUnit : templatePixelsPerUnit;
    if (source.page < 0 || source.page >= static_cast<int>(pages.size()) || !pages[source.page]) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = pages[source.page];
    sprite->rect = {static_cast<float>(source.x), static_cast<float>(source.y), static_cast<float>(source.width),
                    static_cast<float>(source.height)};
    sprite->size = source.size;
    // The template's pivot counts pixels from the rect's top-left corner; sprites count units from the lower left.
    sprite->pivot = {source.pivot.x / pixelsPerUnit,
                     (static_cast<float>(source.height) - source.pivot.y) / pixelsPerUnit};
    return sprite;
}

// Fills a node that already exists, then creates and fills its children depth first. Sprites take
// their textures from the pages during this walk, so the pages must be complete before it starts.
void Build(Node& node, const NodeTemplate& source, const ModelTemplate& model, const std::vector<TexturePtr>& pages) {
    node.SetLocalPosition(glm::vec3(source.position.x, source.position.y, 0.0f));
    node.SetLocalZ(source.position.z);
    node.SetLocalRotation(source.rotation);
    node.SetLocalScale(source.scale);
    // The properties are set before ClipsFromProperties and the builders are handed the node, so
    // both find them in place.
    for (const auto& [key, value] : source.properties) node.SetProperty(key, value);
    if (source.sprite) {
        auto* renderer = node.AddComponent<SpriteRenderer>();
        renderer->sprite = MakeSprite(*source.sprite, source.name, pages, model.pixelsPerUnit);
        Materials m = MaterialOf(source.sprite->material);
        renderer->material = m.material;
        renderer->lit = m.lit;
    }
    if (source.frames) {
        auto* list = node.AddComponent<SpriteList>();
        list->animated = source.frames->animated;
        list->interval = source.frames->interval;
        list->loop = source.frames->loop;
        for (const auto& frame : source.frames->frames)
            list->frames.push_back({frame.name, frame.sprite
                                                    ? MakeSprite(*frame.sprite, frame.name, pages, model.pixelsPerUnit)
                                                    : nullptr});
    }
    for (const auto& box : source.colliders) {
        auto trigger = box.properties.find("trigger");
        // Any text but "false" makes the flag true, even "0" or "no"; without the property it is
        // false.
        node.AddComponent<Collider>(box.offset, box.size,
                                    trigger != box.properties.end() && trigger->second != "false");
    }
    if (auto layer = source.properties.find("layer"); layer != source.properties.end()) {
        // std::stoi throws on text that does not start with a number and on one beyond the range
        // of int. Catching it here costs the node only its layer, and the rest of the model is
        // still built.
        try {
            node.SetLayer(std::stoi(layer->second));
        } catch (const std::exception&) {
            Log::Error("model {}: node {} has a layer that is not a number: {}", model.path, source.name,
                       layer->second);
        }
    }
    if (auto clips = Animation::ClipsFromProperties(node)) node.AddComponent<Animation>()->clips = std::move(*clips);
    // A builder sees the node with its own sprite, frames, colliders and clips, but without
    // children; those can be read from the source only.
    for (NodeBuilder builder : Builders()) builder(node, source, model);
    for (const auto& child : source.children) Build(*Node::Create(child.name, &node), child, model, pages);
    node.SetActive(source.active);
}

/// Builds the tree over pages already read.
void Assemble(ModelResource& resource, const ModelTemplate& model) {
    resource.root = Node::CreateDetached(model.root.name);
    Build(*resource.root, model.root, model, resource.pages);
    // Runs once on the finished tree, when the colliders of every node have been added.
    ApplyPhysicsProperties(*resource.root);
}

}  // namespace

Node* ModelResource::Instantiate(Node* parent) const {
    return root->Clone(parent);
}

void AddNodeBuilder(NodeBuilder builder) {
    auto& builders = Builders();
    // A function already in the list is not added again, so registering it twice does not make it
    // run twice on a node.
    if (std::find(builders.begin(), builders.end(), builder) == builders.end()) builders.push_back(builder);
}

// Both functions registered here hold the display by reference, so it must outlive every read and
// prefetch made through these resources.
void RegisterModelReader(Resources& resources, Display& display) {
    resources.RegisterReader(".json", [&display](const std::string& file) -> std::shared_ptr<Resource> {
        auto model = LoadModelTemplate(file);
        if (!model) return nullptr;
        auto resource = std::make_shared<ModelResource>();
        std::filesystem::path folder = std::filesystem::path(file).parent_path();
        // Side by side: a wide drawing's pages decode at once rather than one after another. A page that only hidden
        // nodes use (the boards of games that open one at a time) is read when first drawn.
        std::vector<bool> shown = PagesShownAtFirst(*model);
        for (size_t i = 0; i < model->pages.size(); ++i)
            if (shown[i]) display.PrefetchTexture((folder / model->pages[i].file).string());
        for (size_t i = 0; i < model->pages.size(); ++i) {
            const PageInfo& page = model->pages[i];
            std::string pageFile = (folder / page.file).string();
            // A hidden page takes its size from the node file, as its picture is not read yet. Its
            // file is looked for now, so that a missing page is logged while the model loads and
            // not first noticed when it is drawn.
            TexturePtr texture = shown[i] ? display.LoadTexture(pageFile)
                                 : std::filesystem::exists(pageFile)
                                     ? display.LoadTextureWhenDrawn(pageFile, page.width, page.height)
                                     : nullptr;
            if (!texture) Log::Error("model {} lacks its page {}", model->path, page.file);
            // A null is kept in its place too, because sprites name pages by index; dropping it
            // would shift every later page by one.
            resource->pages.push_back(std::move(texture));
        }
        Assemble(*resource, *model);
        return resource;
    });
    resources.RegisterPrefetch(
        ".json", [&display](const std::string& file) { return PrefetchModelPages(file, display.Premultiplied()); });
}

std::function<void()> PrefetchModelPages(const std::string& nodeFile, bool premultiply) {
    // The node file is read here rather than off the main thread: read late, its list would start a second decode of
    // every page that the model's own read had already taken.
    std::vector<std::string> pages;
    // If the node file cannot be read, the list stays empty and the function returned does
    // nothing.
    if (auto model = LoadModelTemplate(nodeFile)) {
        std::filesystem::path folder = std::filesystem::path(nodeFile).parent_path();
        std::vector<bool> shown = PagesShownAtFirst(*model);
        for (size_t i = 0; i < model->pages.size(); ++i) {
            if (!shown[i]) continue;  // read when first drawn
            // The path is put together just as the model reader does it, so that both name a page
            // by the same text.
            pages.push_back((folder / model->pages[i].file).string());
            PictureDecoder::Start(pages.back(), premultiply);
        }
    }
    // The paths move into the returned function, which can therefore be called long after this one
    // has ended.
    return [pages = std::move(pages)] {
        for (const std::string& page : pages) PictureDecoder::Forget(page);
    };
}

std::shared_ptr<ModelResource> ModelFromText(std::string_view text, std::string_view origin) {
    auto model = ParseModelTemplate(text, origin);
    if (!model) return nullptr;
    auto resource = std::make_shared<ModelResource>();
    // One null for each page keeps the page indexes in range, and MakeSprite answers each null
    // with no sprite.
    resource->pages.resize(model->pages.size());
    Assemble(*resource, *model);
    return resource;
}

}  // namespace engine
