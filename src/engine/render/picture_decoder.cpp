/*
 * Loads pictures through SDL_image and readies their pixels inside the decoded surface, either
 * premultiplied or edge-bled. Background decodes sit in one map, keyed by file name and guarded by
 * one mutex. Start adds an entry whose picture is shared with the running task, Ready polls it,
 * and Take removes it and waits for the task; Forget drops it instead. The picture may be read
 * only once its future is ready, since the task writes it without holding the mutex.
 */
#include "engine/render/picture_decoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <mutex>

#include "engine/resources/background_work.h"

namespace engine {
namespace {

constexpr Uint32 RGBA = SDL_PIXELFORMAT_RGBA32;
constexpr uint8_t OPAQUE = 255;

void Premultiply(std::span<uint8_t> rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        if (a == OPAQUE) continue;  // most of a drawing
        // Adding 127 rounds to the nearest value: colour 201 at alpha 128 gives (25728 + 127) /
        // 255 = 101, where plain division would give 100.
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

/// For straight-alpha blending: gives each clear pixel the mean colour of its visible neighbours, so that filtering
/// at an edge mixes in the edge's own colour rather than black. Only clear pixels change and only visible ones are
/// read, so the work is done in place.
void BleedEdges(std::span<uint8_t> rgba, int width, int height) {
    auto at = [&](int x, int y) { return (static_cast<size_t>(y) * width + x) * 4; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (rgba[at(x, y) + 3] != 0) continue;
            unsigned sum[3] = {0, 0, 0}, count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                    // Skips the pixel itself and also neighbours filled earlier in this pass,
                    // whose alpha is still 0, so the result does not depend on the scan order.
                    if (rgba[at(nx, ny) + 3] == 0) continue;
                    for (size_t c = 0; c < 3; ++c) sum[c] += rgba[at(nx, ny) + c];
                    ++count;
                }
            // With no visible neighbour the pixel keeps its colour, and the division below never
            // sees a zero count.
            if (count == 0) continue;
            for (size_t c = 0; c < 3; ++c) rgba[at(x, y) + c] = static_cast<uint8_t>(sum[c] / count);
        }
}

struct Decode {
    std::shared_future<void> done;
    std::shared_ptr<DecodedPicture> picture;
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, Decode>& Started() {
    static std::map<std::string, Decode> started;
    return started;
}

}  // namespace

void PreparePixels(std::span<uint8_t> rgba, int width, int height, bool premultiply) {
    if (premultiply)
        Premultiply(rgba);
    else
        BleedEdges(rgba, width, height);
}

namespace {

/// Takes the surface over.
DecodedPicture FromSurface(SDL_Surface* loaded, bool premultiply) {
    DecodedPicture picture;
    if (!loaded) {
        picture.error = IMG_GetError();
        return picture;
    }
    SDL_Surface* rgba = loaded->format->format == RGBA ? loaded : SDL_ConvertSurfaceFormat(loaded, RGBA, 0);
    // Conversion makes a second surface, so the loaded one is released here whether or not the
    // conversion worked.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        picture.error = SDL_GetError();
        return picture;
    }
    // The surface itself becomes the picture's pixels, its rows closed up should the decoder have padded them.
    picture.owner =
        std::shared_ptr<void>(rgba, [](void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); });
    SDL_LockSurface(rgba);
    picture.width = rgba->w;
    picture.height = rgba->h;
    size_t row = static_cast<size_t>(rgba->w) * 4;
    auto* pixels = static_cast<uint8_t*>(rgba->pixels);
    // Each row moves towards the start, so going from the top down never overwrites a row that is
    // still to be read. Three pixels with a pitch of 16 move row 1 from byte 16 to byte 12; the
    // two ranges can overlap, hence memmove.
    if (static_cast<size_t>(rgba->pitch) != row)
        for (int y = 1; y < rgba->h; ++y)
            std::memmove(pixels + y * row, pixels + static_cast<ptrdiff_t>(y) * rgba->pitch, row);
    picture.rgba = {pixels, row * rgba->h};
    PreparePixels(picture.rgba, picture.width, picture.height, premultiply);
    picture.premultiplied = premultiply;
    return picture;
}

}  // namespace

DecodedPicture DecodePicture(const std::string& file, bool premultiply) {
    return FromSurface(IMG_Load(file.c_str()), premultiply);
}

DecodedPicture DecodePictureBytes(std::span<const uint8_t> bytes, bool premultiply) {
    // The stream reads the caller's bytes where they are, so they must outlive this call but no
    // longer: the 1 below makes the loader close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, premultiply);
}

void PictureDecoder::Start(const std::string& file, bool premultiply) {
    std::lock_guard guard(Lock());
    // The name alone is the key, so a second Start for the same file keeps the first one's kind of
    // alpha.
    if (Started().count(file)) return;
    auto picture = std::make_shared<DecodedPicture>();
    auto done = BackgroundWork::Run([picture, file, premultiply] { *picture = DecodePicture(file, premultiply); });
    Started()[file] = Decode{std::move(done), std::move(picture)};
}

bool PictureDecoder::Ready(const std::string& file) {
    std::lock_guard guard(Lock());
    auto found = Started().find(file);
    return found == Started().end() ||
           found->second.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureDecoder::Forget(const std::string& file) {
    std::lock_guard guard(Lock());
    Started().erase(file);
}

std::optional<DecodedPicture> PictureDecoder::Take(const std::string& file, bool premultiply) {
    Decode decode;
    {
        std::lock_guard guard(Lock());
        auto found = Started().find(file);
        if (found == Started().end()) return std::nullopt;
        // The entry leaves the map under the lock, so one caller gets the picture. The wait comes
        // after the lock is released, so a slow decode does not hold up calls for other files.
        decode = std::move(found->second);
        Started().erase(found);
    }
    decode.done.wait();
    // The entry is already gone here, so asking for the wrong kind of alpha discards the decode.
    if (decode.picture->premultiplied != premultiply) return std::nullopt;
    return std::move(*decode.picture);
}

}  // namespace engine
