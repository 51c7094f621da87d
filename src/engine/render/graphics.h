#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/scene_light.h"
#include "engine/render/text.h"
#include "engine/service.h"

namespace engine {

class Node;
struct DrawContext;

/// The engine's drawing: once a frame it walks the active nodes in tree order, lets every enabled drawable
/// component fill the draw list, adds the overlay and draws it all far to near through the display.
class Graphics : public Service {
public:
    static constexpr float PANORAMA_PIXELS_PER_UNIT = 100;  // the drawings' own resolution

    /// Null when no video driver at all can start; the reason is logged.
    static std::unique_ptr<Graphics> Create(const DisplaySettings& settings);
    /// The running engine's, or null.
    static Graphics* Find();

    Display& GetDisplay() { return *display; }
    TextRenderer& Text() { return text; }

    Camera camera;
    SceneLight light;

    /// Screen-pixel items for the coming frame only (debug boxes, lettering), drawn after the world.
    DrawList& Overlay() { return overlay; }

    void Draw() override;
    int Order() const override { return DRAW_ORDER; }

    /// Draws the frame now and reads it back; for pictures and tests. Nothing is presented.
    Image Picture();
    /// The world inside a rectangle, at the drawings' own resolution or another: a whole map in one picture.
    Image Panorama(glm::vec2 lowerLeft, glm::vec2 size, float pixelsPerUnit = PANORAMA_PIXELS_PER_UNIT);
    const FrameStats& LastFrame() const { return display->LastFrame(); }
    /// What the last frame drew, world and overlay together, for replaying it without the game.
    const DrawList& LastList() const { return list; }

    /// Fills a list from the scene: every enabled drawable on an active node, in tree order. Sets each node's tree
    /// order number on the way.
    void Collect(DrawList& into);

private:
    static constexpr int DRAW_ORDER = 1000;  // after every other service

    Graphics(std::unique_ptr<Display> display, std::string fontFolder);
    void Build();
    void CollectNode(Node* node, DrawContext& context, uint32_t& order);

    std::unique_ptr<Display> display;
    TextRenderer text;
    DrawList list;
    DrawList overlay;
};

}  // namespace engine
