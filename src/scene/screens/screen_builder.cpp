/*
 * Turns a tree of world sprites into canvas parts in place, node by node from the top down.
 * ToCanvas sizes and scales the root, then Convert walks the children, swaps each sprite renderer
 * for an image and passes down a Frame, the parent rectangle that a child's position is measured
 * against. All of this is reckoned in drawing pixels; only the root carries the scale to the real
 * screen. CanvasSprite and PictureFromBytes make the pictures that canvas images show.
 */
#include "scene/screens/screen_builder.h"

#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr const char* ANCHOR = "anchor";
constexpr const char* STRETCH = "stretch";
constexpr const char* BLOCKER = "blocker";

/// What a child needs to know of its parent's rectangle: where the parent's origin lies in it, as a fraction, and
/// its size as drawn.
struct Frame {
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 size{ScreenBuilder::REFERENCE_WIDTH, ScreenBuilder::REFERENCE_HEIGHT};
};

// Needs two numbers parted by white space: "1 0.5" gives (1, 0.5), while "1" alone gives nothing.
// Text after the second number is ignored.
std::optional<glm::vec2> ReadAnchor(const std::string& text) {
    std::istringstream in(text);
    glm::vec2 anchor;
    if (in >> anchor.x >> anchor.y) return anchor;
    return std::nullopt;
}

}  // namespace

engine::UISprite ScreenBuilder::CanvasSprite(const engine::Sprite& s) {
    engine::UISprite sprite;
    sprite.texture = s.texture;
    sprite.size = s.size * ScreenBuilder::PIXELS_PER_UNIT;
    // A sprite without a texture, or with an empty one, keeps its default uv, which also avoids a
    // division by zero. Otherwise pixels become fractions of the page: x 256 and width 128 on a
    // page 1024 wide give 0.25 to 0.375.
    if (s.texture && s.texture->Width() > 0 && s.texture->Height() > 0) {
        glm::vec2 page{s.texture->Width(), s.texture->Height()};
        sprite.uvMin = glm::vec2(s.rect.x, s.rect.y) / page;
        sprite.uvMax = glm::vec2(s.rect.x + s.rect.w, s.rect.y + s.rect.h) / page;
    }
    return sprite;
}

namespace {

void Convert(engine::Node* node, const Frame& parentFrame) {
    glm::vec3 drawn = node->LocalPosition();
    glm::vec2 position = glm::vec2(drawn.x, drawn.y) * ScreenBuilder::PIXELS_PER_UNIT;
    engine::SpritePtr picture;
    if (auto* renderer = node->GetComponent<engine::SpriteRenderer>()) {
        // Taken before the renderer is destroyed, because the rectangle and the image below are
        // both made from it.
        picture = renderer->sprite;
        // The world's draw pass must not see it for the rest of this frame.
        renderer->SetEnabled(false);
        renderer->Destroy();
    }
    const std::string* anchorText = node->Property(ANCHOR);
    bool stretch = anchorText && *anchorText == STRETCH;
    bool blocker = node->Property(BLOCKER) != nullptr;
    std::optional<glm::vec2> anchor;
    if (anchorText && !stretch) {
        anchor = ReadAnchor(*anchorText);
        if (!anchor) engine::Log::Warning("screen node {}: anchor '{}' is not two numbers", node->Name(), *anchorText);
    }

    // A node with neither picture nor anchor gets no rectangle and hands its parent's frame on to
    // its children.
    Frame frame = parentFrame;
    if (stretch || blocker) {
        node->AddComponent<engine::UIRect>()->Stretch();
        frame = Frame{{0.5f, 0.5f}, parentFrame.size};
        position = {0.0f, 0.0f};
    } else if (picture || anchor) {
        auto* rect = node->AddComponent<engine::UIRect>();
        // Without an anchor the node is pinned at the parent's own origin, so the correction below
        // is zero. With anchor (1, 1) in a 1280 by 720 parent with a central origin, a node drawn
        // at (600, 320) ends at (-40, -40) from the top right corner.
        glm::vec2 at = anchor ? *anchor : parentFrame.pivot;
        rect->Pin(at);
        // Drawn positions count from the parent's origin; a pinned node keeps its distance from its anchor instead.
        position -= (at - parentFrame.pivot) * parentFrame.size;
        rect->size = picture ? picture->size * ScreenBuilder::PIXELS_PER_UNIT : glm::vec2(0.0f);
        if (picture && picture->size.x > 0.0f && picture->size.y > 0.0f) rect->pivot = picture->pivot / picture->size;
        frame = Frame{rect->pivot, rect->size};
    }
    node->SetLocalPosition(glm::vec3(position, 0.0f));

    if (picture || blocker) {
        auto* image = node->AddComponent<engine::UIImage>();
        if (picture) image->sprite = ScreenBuilder::CanvasSprite(*picture);
        // Without a picture to show, a node is there only to be touched.
        if (!image->sprite.texture) image->color.a = 0.0f;
    }
    for (engine::Node* child : node->Children()) Convert(child, frame);
}

}  // namespace

void ScreenBuilder::ToCanvas(engine::Node* copy) {
    if (!copy) return;
    if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) {
        engine::Log::Warning("screen {}: shapes outside every node are not shown", copy->Name());
        renderer->SetEnabled(false);
        renderer->Destroy();
    }
    // The drawing's 720 pixels fill the screen's height; its width follows the screen's shape.
    glm::vec2 screen = engine::Engine::Get().Config().screenSize;
    // A screen of 2400 by 1080 gives scale 1.5 and a root 1600 wide and 720 high.
    float scale = screen.y / REFERENCE_HEIGHT;
    auto* rect = copy->AddComponent<engine::UIRect>();
    rect->Pin({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->size = {screen.x / scale, REFERENCE_HEIGHT};
    copy->SetLocalPosition(glm::vec3(0.0f));
    copy->SetLocalScale(copy->LocalScale() * scale);
    // The default frame is the drawing's 1280 by 720, not the root's real width, so offsets from
    // an edge stay as drawn on wider or narrower screens.
    for (engine::Node* child : copy->Children()) Convert(child, Frame{});
}

std::shared_ptr<engine::Texture> ScreenBuilder::PictureFromBytes(std::span<const std::byte> bytes,
                                                                 const std::string& name) {
    engine::Graphics* graphics = engine::Graphics::Find();
    if (!graphics || bytes.empty()) return nullptr;
    return graphics->GetDisplay().TextureFromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), name);
}
