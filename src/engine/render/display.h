#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/scene_light.h"
#include "engine/render/texture.h"
#include "engine/render/view_transform.h"

namespace engine {

struct DecodedPicture;

struct DisplaySettings {
    std::string title = "Mendwell";
    glm::ivec2 logicalSize{1280, 720};  // the screen in logical pixels, fixed for the run
    glm::ivec2 windowSize{0, 0};        // the window's first size; zero means the logical size
    bool headless = false;              // draw offscreen, for tests and tools; no window appears
    bool vsync = true;
    std::string fontFolder{};  // the lettering's files; empty means the system's
    std::string iconFile{};    // a PNG for the window's icon; empty or unreadable means none
};

/// Counts from the last frame drawn.
struct FrameStats {
    size_t items = 0;  // entries of the draw list
    size_t culled = 0;
    size_t triangles = 0;
    size_t batches = 0;
};

/// The window, or an offscreen target when headless, and the device that draws into it. Everything made from it
/// (textures, text) must be used on the thread that opened it.
class Display {
public:
    /// Null when no video driver at all can start; the reason is logged.
    static std::unique_ptr<Display> Open(const DisplaySettings& settings);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    glm::vec2 LogicalSize() const;
    glm::vec2 TargetSize() const;  // the window's real pixels, which follow resizing and high-DPI screens
    ViewTransform View(const Camera& camera) const;
    float PixelScale() const { return View({}).Scale(); }  // real pixels per logical pixel, for sharp text
    const std::string& DriverName() const;
    /// The window's number in the platform's events; 0 when there is none.
    uint32_t WindowId() const;
    bool Accelerated() const;

    /// A PNG (or any picture SDL_image reads) with straight alpha; null, with a logged error, when it cannot be read.
    TexturePtr LoadTexture(const std::string& path);
    /// A picture of a known size that is read only when first drawn: a page that a drawing shows only now and then
    /// costs no memory until it does.
    TexturePtr LoadTextureWhenDrawn(const std::string& path, int width, int height);
    /// Starts decoding a picture off the main thread, so that a LoadTexture of it later costs only the upload.
    void PrefetchTexture(const std::string& path);
    /// Whether pictures are drawn premultiplied by their alpha, as the device's blending allows.
    bool Premultiplied() const;
    TexturePtr TextureFromBytes(std::span<const uint8_t> bytes, const std::string& name);
    /// Straight-alpha RGBA pixels, the top row first.
    TexturePtr TextureFromPixels(int width, int height, std::span<const uint8_t> rgba, const std::string& name);
    WritableTexturePtr CreateWritable(int width, int height, PixelLayout layout, const std::string& name);
    /// A white dot that fades to nothing at its rim, for particles.
    const TexturePtr& SoftDot();

    /// The colour of the bars and of whatever no item covers.
    void SetClearColor(const Color& color);
    /// Clears and draws a frame into the window (or the offscreen target); Present shows it.
    void Draw(const DrawList& list, const Camera& camera, const SceneLight& light);
    void Present();
    /// The frame drawn last, before it is presented.
    Image ReadFrame();
    /// Draws a list into a target of its own, of any size up to the device's limit, and reads it back. Its pixels are
    /// the logical pixels of that picture: a whole map at 100 pixels a unit is its size in units times 100, with the
    /// camera's half height at half the picture's height in units. Screen items are placed in its pixels.
    Image RenderImage(const DrawList& list, const Camera& camera, const SceneLight& light, glm::ivec2 size);
    const FrameStats& LastFrame() const;

private:
    struct State;
    explicit Display(std::unique_ptr<State> state);
    void DrawInto(const DrawList& list, const ViewTransform& view, const SceneLight& light);
    /// Pixels made ready for this display.
    TexturePtr Upload(const DecodedPicture& picture, const std::string& name);

    std::unique_ptr<State> state;
};

}  // namespace engine
