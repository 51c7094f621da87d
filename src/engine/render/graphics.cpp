/*
 * Gathers the scene's drawables into one list and passes it to the display, for a presented frame,
 * a picture read back or a panorama. All three go through Build, which refills the list and
 * empties the overlay, so overlay items show up in whichever of them runs first.
 */
#include "engine/render/graphics.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/sprite.h"

namespace engine {

std::unique_ptr<Graphics> Graphics::Create(const DisplaySettings& settings) {
    std::unique_ptr<Display> display = Display::Open(settings);
    if (!display) return nullptr;
    return std::unique_ptr<Graphics>(new Graphics(std::move(display), settings.fontFolder));
}

Graphics* Graphics::Find() {
    return Engine::Exists() ? Engine::Get().GetService<Graphics>() : nullptr;
}

// The text renderer is built from the display, so display must stay declared before text in the
// class.
Graphics::Graphics(std::unique_ptr<Display> screen, std::string fontFolder)
    : display(std::move(screen)), text(*display, std::move(fontFolder)) {}

void Graphics::CollectNode(Node* node, DrawContext& context, uint32_t& order) {
    // Returning here skips the whole subtree, whose nodes keep the treeOrder of an earlier walk.
    if (!node->ActiveInHierarchy()) return;
    node->treeOrder = order++;
    for (const auto& component : node->Components())
        if (const Drawable* drawable = component->AsDrawable(); drawable && component->Enabled())
            drawable->Submit(context);
    for (Node* child : node->Children()) CollectNode(child, context, order);
}

void Graphics::Collect(DrawList& into) {
    uint32_t order = 0;
    DrawContext context{into, display->SoftDot().get()};
    Engine& engine = Engine::Get();
    for (Node* root : {engine.SceneRoot(), engine.KeptRoot()})
        if (root) CollectNode(root, context, order);
}

void Graphics::Build() {
    list.Clear();
    Collect(list);
    list.Append(overlay);
    overlay.Clear();
}

void Graphics::Draw() {
    Build();
    display->Draw(list, camera, light);
    display->Present();  // offscreen too, which also hands the queued drawing to the device
}

Image Graphics::Picture() {
    Build();
    display->Draw(list, camera, light);
    return display->ReadFrame();
}

Image Graphics::Panorama(glm::vec2 lowerLeft, glm::vec2 size, float pixelsPerUnit) {
    // Rounds, since a product such as 1279.9999 would lose a pixel column if truncated.
    glm::ivec2 pixels{static_cast<int>(std::lround(size.x * pixelsPerUnit)),
                      static_cast<int>(std::lround(size.y * pixelsPerUnit))};
    // Works on a copy, so the game's own camera stays where it is.
    Camera view = camera;
    view.centre = lowerLeft + size * 0.5f;
    view.halfHeight = size.y * 0.5f;
    Build();
    return display->RenderImage(list, view, light, pixels);
}

}  // namespace engine
