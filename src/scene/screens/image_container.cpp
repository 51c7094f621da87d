/*
 * Loads a drawing, picks one sprite out of it and puts it on a canvas image. Init starts a
 * ResourceLoader and binds OnLoaded to its completion; OnLoaded finds the sprite, makes a node if
 * there is none, shows the image and calls completeAction. At most one load is held at a time:
 * ForgetLoader unbinds the old one before another starts, and when the container goes.
 */
#include "scene/screens/image_container.h"

#include "engine/node.h"
#include "engine/render/sprite_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_graphics_painter.h"
#include "engine/ui/ui_rect.h"
#include "framework/events/event_names.h"
#include "framework/loading/resource_loader.h"

namespace {

/// The sprite of that name in a drawing, by node or by frame, in tree order; the first one for an empty name.
engine::SpritePtr FindSprite(const engine::Node* node, const std::string& name) {
    // The drawing is walked depth first, a node before its children. An empty name takes the first
    // sprite met, while a given name must match the node or, below, one of its list's frames.
    if (auto* renderer = node->GetComponent<engine::SpriteRenderer>())
        if (renderer->sprite && (name.empty() || node->Name() == name)) return renderer->sprite;
    if (auto* list = node->GetComponent<engine::SpriteList>()) {
        if (engine::SpritePtr frame = name.empty() ? nullptr : list->Find(name)) return frame;
        if (name.empty() && !list->frames.empty() && list->frames.front().sprite) return list->frames.front().sprite;
    }
    for (const engine::Node* child : node->Children())
        if (engine::SpritePtr found = FindSprite(child, name)) return found;
    return nullptr;
}

}  // namespace

ImageContainer::ImageContainer(engine::Node* node) : transform(node) {
    if (engine::UIImage* image = Image()) image->SetEnabled(false);
}

ImageContainer::ImageContainer(std::string drawing, std::string name, engine::Node* node, std::string sprite,
                               int nodeLayer)
    : transform(node),
      path(std::move(drawing)),
      resourceName(std::move(name)),
      spriteName(std::move(sprite)),
      layer(nodeLayer) {
    if (engine::UIImage* image = Image()) image->SetEnabled(false);
}

ImageContainer::~ImageContainer() {
    ForgetLoader();
}

engine::UIImage* ImageContainer::Image() const {
    engine::Node* node = transform.Get();
    return node ? node->GetComponent<engine::UIImage>() : nullptr;
}

void ImageContainer::Init() {
    ForgetLoader();
    if (path.empty()) return;
    loader = ResourceLoader::Create(path, resourceName);
    loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&ImageContainer::OnLoaded>(this));
    // A second owner keeps the loader alive through Load(): should completion come inside that
    // call, OnLoaded resets the member.
    std::shared_ptr<ResourceLoader> running = loader;
    running->Load();
}

void ImageContainer::OnLoaded(const BaseEvent&) {
    std::shared_ptr<ResourceLoader> done = loader;
    // The member is emptied before completeAction runs, so a callback may call SetImage and start
    // a new load without losing it here; `done` keeps the finished loader until the sprite is out.
    ForgetLoader();
    auto drawing = done ? done->ResourceAs<engine::ModelResource>() : nullptr;
    engine::SpritePtr sprite = drawing && drawing->Template() ? FindSprite(drawing->Template(), spriteName) : nullptr;
    if (done) done->Destroy();
    if (!sprite) return;
    if (!transform) {
        engine::Node* made = engine::Node::Create(resourceName, parent.Get());
        made->SetLayer(layer);
        made->AddComponent<engine::UIRect>();
        made->AddComponent<engine::UIImage>();
        transform.Reset(made);
    }
    engine::UIImage* image = Image();
    if (!image) image = transform->AddComponent<engine::UIImage>();
    image->sprite = engine::UISpriteOf(*sprite);
    image->color = color;
    image->SetEnabled(true);
    image->SetNativeSize();
    if (completeAction) completeAction();
}

void ImageContainer::ForgetLoader() {
    if (!loader) return;
    loader->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&ImageContainer::OnLoaded>(this));
    loader.reset();
}

void ImageContainer::SetImage(std::string drawing, std::string name, std::string sprite, int nodeLayer) {
    if (drawing == path && name == resourceName && sprite == spriteName) {
        if (completeAction) completeAction();
        return;
    }
    path = std::move(drawing);
    resourceName = std::move(name);
    spriteName = std::move(sprite);
    layer = nodeLayer;
    // Transparent only on the image: `color` keeps the chosen tint, which OnLoaded puts back with
    // the new sprite.
    if (engine::UIImage* image = Image()) image->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    Init();
}

void ImageContainer::SetColor(float r, float g, float b, float a) {
    // Kept for an image that does not exist yet; OnLoaded applies it.
    color = engine::Color{r, g, b, a};
    if (engine::UIImage* image = Image()) image->color = color;
}
