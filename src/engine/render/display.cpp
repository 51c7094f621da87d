/*
 * Opens the SDL window and renderer, turns pictures into device textures, and draws lists of items
 * into the window or into a separate picture. At opening it settles whether the device can blend
 * premultiplied pixels, and the loading paths prepare their pixels to match. A frame first uploads
 * changed writable textures, then clears, has a Tessellator turn the list into batches, and sends
 * each batch to SDL. Textures may outlive the display: they watch a shared token that ends with
 * it, and check it before touching a device handle. Drawing comes before reading a frame back, and
 * reading back before presenting.
 */
#include "engine/render/display.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/tessellator.h"

namespace engine {

struct Texture::Native {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<void> device;  // expires when the display closes, which frees every texture with the renderer
};

struct Display::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Only the lifetime of this token matters, not its value. Textures keep weak references to it,
    // so resetting it tells them all that the renderer is going.
    std::shared_ptr<void> alive = std::make_shared<int>(0);
    std::string driver;
    bool accelerated = false;
    bool premultiplied = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    glm::vec2 logicalSize{1280, 720};
    Color clearColor = SLATE;
    // Weak, so that the display refreshes these textures without keeping them alive; DrawInto
    // drops the expired ones.
    std::vector<std::weak_ptr<WritableTexture>> writables;
    TexturePtr softDot;
    FrameStats stats;
};

namespace {

constexpr int SOFT_DOT_SIZE = 64;  // pixels across
constexpr Uint32 RGBA = SDL_PIXELFORMAT_RGBA32;

// The result is source + target * (1 - source alpha). Half-transparent white is stored as 0.5, so
// over a grey of 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6, the same as straight blending gives, without
// multiplying the source by its alpha a second time.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Pixels made ready as a bare device handle; null, with a logged error, when the device refuses.
SDL_Texture* DeviceTexture(SDL_Renderer* renderer, SDL_BlendMode blend, const DecodedPicture& picture,
                           const std::string& name) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, RGBA, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (!texture) {
        Log::Error("cannot make texture {} of {}x{}: {}", name, picture.width, picture.height, SDL_GetError());
        return nullptr;
    }
    // Rows are tightly packed at 4 bytes a pixel. SDL copies them here, so the decoded picture may
    // be freed afterwards.
    SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Success leaves the video subsystem started, and the caller must balance it with
// SDL_QuitSubSystem. Only a headless run gets a second try, with the dummy driver; a windowed one
// fails at once.
bool StartVideo(bool headless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // the environment still wins
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    Log::Warning("video driver did not start: {}", SDL_GetError());
    if (!headless) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    Log::Error("no video driver starts: {}", SDL_GetError());
    return false;
}

}  // namespace

namespace {

// The sum over textures that hold a device handle. A texture adds its share once and takes the
// same amount off when destroyed, which `counted` keeps in step.
std::atomic<size_t> liveTextureBytes{0};

size_t PixelBytes(int width, int height) {
    // The cast comes first so that the product is worked out in size_t rather than int. A 64x64
    // picture is 16384 bytes.
    return static_cast<size_t>(width) * height * 4;
}

}  // namespace

// The handle must not be null, since Count looks inside it; the device texture within it may be.
Texture::Texture(std::unique_ptr<Native> handle, int w, int h, std::string label)
    : native(std::move(handle)), width(w), height(h), name(std::move(label)) {
    Count();
}

// Nothing is made or counted yet: the maker runs at the first call of Handle. The size is given
// now, so it can be asked for before the picture is read.
Texture::Texture(Maker make, int w, int h, std::string label)
    : maker(std::move(make)), width(w), height(h), name(std::move(label)) {}

Texture::~Texture() {
    if (counted) liveTextureBytes -= PixelBytes(width, height);
    // Once the token has expired, the renderer has already freed the device texture, and
    // destroying it again would be a double free.
    if (native && native->texture && !native->device.expired()) SDL_DestroyTexture(native->texture);
}

Texture::Native& Texture::Handle() const {
    if (!native) {
        // The maker is taken out as it is called, so it runs once. It must return a Native even
        // when loading fails; one with a null texture then stays in place, and later draws neither
        // retry nor log again.
        native = std::exchange(maker, nullptr)();
        Count();
    }
    return *native;
}

void Texture::Count() const {
    if (counted || !native->texture) return;
    counted = true;
    liveTextureBytes += PixelBytes(width, height);
}

size_t Texture::LiveBytes() {
    return liveTextureBytes;
}

// Needs at least one copy. The first is the texture that others draw, the rest are spares, and
// `behind` keeps for each copy the rows it still lacks, in the same order. The pixels start at
// 255, which is white.
WritableTexture::WritableTexture(std::vector<TexturePtr> copies, PixelLayout pixelLayout)
    : texture(copies.front()), spares(copies.begin() + 1, copies.end()), behind(copies.size()), layout(pixelLayout) {
    pixels.assign(static_cast<size_t>(Width()) * Height() * BytesPerPixel(), 255);
}

// Keeps one range that spans both, with the end excluded: rows 2 to 5 joined with 10 to 12 become
// 2 to 12, so the unchanged rows between go up as well.
void WritableTexture::Rows::Add(int first, int end) {
    if (Any()) {
        first = std::min(first, from);
        end = std::max(end, to);
    }
    from = first;
    to = end;
}

void WritableTexture::MarkRowsChanged(int first, int end) {
    // In a picture 100 rows high, -5 to 20 becomes 0 to 20, while 120 to 130 becomes 120 to 100
    // and is dropped as empty.
    first = std::max(first, 0);
    end = std::min(end, Height());
    if (first >= end) return;
    // An upload reaches a single device copy, so each copy has to remember the change until its
    // own turn comes.
    for (Rows& rows : behind) rows.Add(first, end);
}

bool WritableTexture::Upload() {
    if (!Changed()) return false;
    if (!spares.empty()) {
        // The next spare's handle becomes the drawn one; the handle drawn until now waits at the back.
        std::swap(texture->Handle().texture, spares.front()->Handle().texture);
        std::rotate(spares.begin(), spares.begin() + 1, spares.end());
        std::rotate(behind.begin(), behind.begin() + 1, behind.end());
    }
    // These are the rows changed since this copy was last written, which may be more than the
    // latest change.
    Rows lacking = std::exchange(behind.front(), Rows{});
    Texture::Native& native = texture->Handle();
    if (!native.texture || native.device.expired()) return false;
    int w = Width(), h = Height();
    SDL_Rect rows{0, 0, w, h};
    if (layout == PixelLayout::Rgba) {
        // Edges bleed from their neighbours, rows above and below included, so the whole picture goes up.
        staging.resize(static_cast<size_t>(w) * h * 4);
        std::copy(pixels.begin(), pixels.end(), staging.begin());
        PreparePixels(staging, w, h, true);
    } else {
        // Rows counted from the bottom, `from` up to `to`, are the device's rows from h - to down.
        rows = SDL_Rect{0, h - lacking.to, w, lacking.to - lacking.from};
        staging.resize(static_cast<size_t>(w) * rows.h * 4);
        for (int y = 0; y < rows.h; ++y) {
            // The source counts rows from the bottom and the device from the top. With h = 100 and
            // rows 10 to 30 lacking, the rectangle starts at 70 and is 20 high; y = 0 reads source
            // row 29 and y = 19 reads row 10.
            const uint8_t* source = &pixels[Offset(0, h - 1 - (rows.y + y))];
            uint8_t* target = &staging[static_cast<size_t>(y) * w * 4];
            for (int x = 0; x < w; ++x, source += 3, target += 4)
                target[0] = source[0], target[1] = source[1], target[2] = source[2], target[3] = 255;
        }
    }
    if (SDL_UpdateTexture(native.texture, &rows, staging.data(), w * 4) != 0) {
        Log::Error("cannot update texture {}: {}", texture->Name(), SDL_GetError());
        return false;
    }
    return true;
}

// State does not release its window or renderer by itself, so each failure below undoes by hand
// what was started before it. Once the Display exists, its destructor does this.
std::unique_ptr<Display> Display::Open(const DisplaySettings& settings) {
    if (!StartVideo(settings.headless)) return nullptr;
    auto state = std::make_unique<State>();
    state->logicalSize = settings.logicalSize;
    // Naming a render driver makes SDL switch batching off unless this hint asks for it. The hints
    // have to be set before the renderer is created to count.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");

    glm::ivec2 size = settings.windowSize.x > 0 ? settings.windowSize : settings.logicalSize;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (settings.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    state->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!state->window) {
        Log::Error("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!settings.iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(settings.iconFile.c_str())) {
            // SDL keeps its own copy of the icon, so the surface can be freed right away. A
            // missing icon is only a warning and does not stop the opening.
            SDL_SetWindowIcon(state->window, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("the window has no icon: {}", IMG_GetError());
        }
    }
    // Target textures are asked for here and in the software fallback because RenderImage draws
    // into one.
    Uint32 renderFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // A headless run has no screen to wait for, so its frames are not held to a refresh rate.
    if (settings.vsync && !settings.headless) renderFlags |= SDL_RENDERER_PRESENTVSYNC;
    state->renderer = SDL_CreateRenderer(state->window, -1, renderFlags);
    if (!state->renderer) {
        Log::Warning("no accelerated drawing ({}); drawing in software", SDL_GetError());
        state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!state->renderer) {
        Log::Error("cannot draw at all: {}", SDL_GetError());
        SDL_DestroyWindow(state->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(state->renderer, &info);
    state->driver = info.name;
    state->accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    // Premultiplied blending where the device has custom blend modes; plain blending of straight pixels otherwise.
    state->premultiplied = SDL_SetRenderDrawBlendMode(state->renderer, PremultipliedBlend()) == 0;
    state->blend = state->premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;
    // Set again because the trial above leaves the mode unchanged when the device refuses it.
    SDL_SetRenderDrawBlendMode(state->renderer, state->blend);
    return std::unique_ptr<Display>(new Display(std::move(state)));
}

Display::Display(std::unique_ptr<State> s) : state(std::move(s)) {}

Display::~Display() {
    // The order matters: the display lets go of its own texture while the renderer still exists,
    // then the token ends, and only then may the renderer free what is left.
    state->softDot.reset();
    state->alive.reset();  // textures still held elsewhere now skip their own release
    SDL_DestroyRenderer(state->renderer);
    SDL_DestroyWindow(state->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::vec2 Display::LogicalSize() const {
    return state->logicalSize;
}

glm::vec2 Display::TargetSize() const {
    // Asked afresh on each call, since resizing changes the size and a high-DPI window has more
    // pixels than its window size says.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

ViewTransform Display::View(const Camera& camera) const {
    return {camera, state->logicalSize, TargetSize()};
}

const std::string& Display::DriverName() const {
    return state->driver;
}

bool Display::Accelerated() const {
    return state->accelerated;
}

TexturePtr Display::TextureFromPixels(int width, int height, std::span<const uint8_t> rgba, const std::string& name) {
    // The sign checks come before the cast, which would turn a negative size into a huge one. A
    // 2x2 picture needs 16 bytes; extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("texture {} has no pixels", name);
        return nullptr;
    }
    // The caller's pixels are read-only and preparing changes them, so the work is done on a copy.
    std::vector<uint8_t> pixels(rgba.begin(), rgba.begin() + static_cast<ptrdiff_t>(width) * height * 4);
    PreparePixels(pixels, width, height, state->premultiplied);
    return Upload(DecodedPicture{.width = width, .height = height, .rgba = pixels}, name);
}

// Expects pixels already prepared for `state->premultiplied`; they go to the device as they are.
TexturePtr Display::Upload(const DecodedPicture& picture, const std::string& name) {
    SDL_Texture* texture = DeviceTexture(state->renderer, state->blend, picture, name);
    if (!texture) return nullptr;
    auto native = std::make_unique<Texture::Native>(Texture::Native{texture, state->alive});
    return std::make_shared<Texture>(std::move(native), picture.width, picture.height, name);
}

TexturePtr Display::LoadTextureWhenDrawn(const std::string& path, int width, int height) {
    // The maker may run after the display has closed, so it carries the token and tests it before
    // using `this`. An expired token gives an empty Native, which draws nothing.
    std::weak_ptr<void> alive = state->alive;
    auto make = [this, alive, path, width, height] {
        auto native = std::make_unique<Texture::Native>(Texture::Native{nullptr, alive});
        if (alive.expired()) return native;
        DecodedPicture picture = DecodePicture(path, state->premultiplied);
        if (picture.rgba.empty())
            Log::Error("cannot load picture {}: {}", path, picture.error);
        else if (picture.width != width || picture.height != height)
            Log::Error("picture {} is {}x{}, not the {}x{} its drawing names", path, picture.width, picture.height,
                       width, height);
        else
            native->texture = DeviceTexture(state->renderer, state->blend, picture, path);
        return native;
    };
    return std::make_shared<Texture>(Texture::Maker(make), width, height, path);
}

void Display::PrefetchTexture(const std::string& path) {
    PictureDecoder::Start(path, state->premultiplied);
}

bool Display::Premultiplied() const {
    return state->premultiplied;
}

TexturePtr Display::LoadTexture(const std::string& path) {
    // Uses the decoding begun by PrefetchTexture if there is one for this path, and otherwise
    // decodes here and now.
    std::optional<DecodedPicture> started = PictureDecoder::Take(path, state->premultiplied);
    DecodedPicture picture = started ? std::move(*started) : DecodePicture(path, state->premultiplied);
    if (picture.rgba.empty()) {
        Log::Error("cannot load picture {}: {}", path, picture.error);
        return nullptr;
    }
    return Upload(picture, path);
}

TexturePtr Display::TextureFromBytes(std::span<const uint8_t> bytes, const std::string& name) {
    DecodedPicture picture = DecodePictureBytes(bytes, state->premultiplied);
    if (picture.rgba.empty()) {
        Log::Error("cannot read picture {}: {}", name, picture.error);
        return nullptr;
    }
    return Upload(picture, name);
}

WritableTexturePtr Display::CreateWritable(int width, int height, PixelLayout layout, const std::string& name) {
    std::vector<TexturePtr> copies;
    for (int i = 0; i < WritableTexture::DEVICE_COPIES; ++i) {
        SDL_Texture* texture = SDL_CreateTexture(state->renderer, RGBA, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) {
            Log::Error("cannot make writable texture {} of {}x{}: {}", name, width, height, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, state->blend);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        auto native = std::make_unique<Texture::Native>(Texture::Native{texture, state->alive});
        // Each device texture gets an owner as soon as it is made, so when a later copy fails, the
        // return above releases the earlier ones.
        copies.push_back(std::make_shared<Texture>(std::move(native), width, height, name));
    }
    auto writable = std::make_shared<WritableTexture>(std::move(copies), layout);
    // A new device texture has undefined contents, so the starting pixels are marked to go up with
    // the next frame.
    writable->MarkChanged();
    state->writables.push_back(writable);
    return writable;
}

const TexturePtr& Display::SoftDot() {
    // Made on first use and then kept. If making it fails, null is returned and the next call
    // tries again.
    if (state->softDot) return state->softDot;
    std::vector<uint8_t> pixels(static_cast<size_t>(SOFT_DOT_SIZE) * SOFT_DOT_SIZE * 4, 255);
    float radius = SOFT_DOT_SIZE * 0.5f;
    for (int y = 0; y < SOFT_DOT_SIZE; ++y)
        for (int x = 0; x < SOFT_DOT_SIZE; ++x) {
            float d = std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius) / radius;
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Only alpha is written; the colour stays white. The curve is flat at both ends, so
            // centre and rim show no hard edge: halfway out, a = 0.5 gives 0.25 * 2 = 0.5, a byte
            // of 128. Corners lie beyond the radius and clamp to 0.
            pixels[(static_cast<size_t>(y) * SOFT_DOT_SIZE + x) * 4 + 3] = ToByte(a * a * (3 - 2 * a));
        }
    state->softDot = TextureFromPixels(SOFT_DOT_SIZE, SOFT_DOT_SIZE, pixels, "soft dot");
    return state->softDot;
}

void Display::SetClearColor(const Color& color) {
    state->clearColor = color;
}

void Display::DrawInto(const DrawList& list, const ViewTransform& view, const SceneLight& light) {
    std::erase_if(state->writables, [](const std::weak_ptr<WritableTexture>& w) { return w.expired(); });
    // This has to come before any batch is drawn, because an upload can change which device
    // texture a handle leads to.
    for (const auto& weak : state->writables) weak.lock()->Upload();

    SDL_Renderer* renderer = state->renderer;
    const Color& clear = state->clearColor;
    SDL_SetRenderDrawColor(renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderClear(renderer);

    Tessellator tessellator(view, light, state->premultiplied);
    tessellator.Build(list);
    glm::vec2 offset = view.Offset();
    glm::vec2 extent = view.logicalSize * view.Scale();
    // Keeps items off the bars around the picture. With a scale of 1.5 and an offset of {0, 60}, a
    // logical 1280x720 gives a clip of 1920x1080 that starts 60 pixels down.
    SDL_Rect clip{static_cast<int>(std::floor(offset.x)), static_cast<int>(std::floor(offset.y)),
                  static_cast<int>(std::ceil(extent.x)), static_cast<int>(std::ceil(extent.y))};
    SDL_RenderSetClipRect(renderer, &clip);
    std::span<const Vertex> vertices = tessellator.Vertices();
    std::span<const uint32_t> indices = tessellator.Indices();
    constexpr int STRIDE = sizeof(Vertex);
    for (const Batch& batch : tessellator.Batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            // A picture loaded on demand is read from disk here, at its first draw. One that
            // failed skips its batch, while a batch with no texture at all is still drawn in its
            // vertex colours.
            const Texture::Native& native = batch.texture->Handle();
            if (!native.texture || native.device.expired()) continue;
            texture = native.texture;
        }
        const Vertex& first = vertices[batch.firstVertex];
        // The vertex pointers start at the batch's first vertex, so its indices count from there
        // and not from the start of the whole array. The colour bytes in Vertex must lie in the
        // order of SDL_Color, beginning at r.
        SDL_RenderGeometryRaw(renderer, texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.r), STRIDE,
                              &first.u, STRIDE, static_cast<int>(batch.vertexCount), indices.data() + batch.firstIndex,
                              static_cast<int>(batch.indexCount), sizeof(uint32_t));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // Three indices make a triangle, so two quads with 12 indices count as 4. Batches skipped for
    // want of a texture are counted too.
    state->stats = {list.Size(), tessellator.Culled(), indices.size() / 3, tessellator.Batches().size()};
}

void Display::Draw(const DrawList& list, const Camera& camera, const SceneLight& light) {
    DrawInto(list, View(camera), light);
}

void Display::Present() {
    SDL_RenderPresent(state->renderer);
}

namespace {

// Reads whichever target is set at the moment, so the size passed must be that target's. A failure
// gives an empty image, which SavePng refuses.
Image ReadTarget(SDL_Renderer* renderer, int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    if (SDL_RenderReadPixels(renderer, nullptr, RGBA, image.rgba.data(), width * 4) != 0) {
        Log::Error("cannot read the picture back: {}", SDL_GetError());
        return {};
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // frames are opaque
    return image;
}

}  // namespace

Image Display::ReadFrame() {
    glm::vec2 size = TargetSize();
    return ReadTarget(state->renderer, static_cast<int>(size.x), static_cast<int>(size.y));
}

Image Display::RenderImage(const DrawList& list, const Camera& camera, const SceneLight& light, glm::ivec2 size) {
    SDL_Texture* target = SDL_CreateTexture(state->renderer, RGBA, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!target) {
        Log::Error("cannot make a {}x{} picture: {}", size.x, size.y, SDL_GetError());
        return {};
    }
    SDL_SetRenderTarget(state->renderer, target);
    // Logical and target size are the same here, so a logical pixel is one pixel of the picture.
    // This also replaces the counts that LastFrame reports.
    DrawInto(list, ViewTransform{camera, glm::vec2(size), glm::vec2(size)}, light);
    // The pixels must be read before the target is switched back, or they would come from the
    // window.
    Image image = ReadTarget(state->renderer, size.x, size.y);
    SDL_SetRenderTarget(state->renderer, nullptr);
    SDL_DestroyTexture(target);
    return image;
}

uint32_t Display::WindowId() const {
    return state->window ? SDL_GetWindowID(state->window) : 0;
}

const FrameStats& Display::LastFrame() const {
    return state->stats;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("no picture to write to {}", path);
        return false;
    }
    // The surface borrows the image's memory instead of copying it, so the image must outlive it.
    // The const_cast only satisfies the signature, as saving just reads, and freeing the surface
    // leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, RGBA);
    bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Log::Error("cannot write {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine
