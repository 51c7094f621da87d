#include "engine/render/picture_decoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <deque>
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
                    if (rgba[at(nx, ny) + 3] == 0) continue;
                    for (size_t c = 0; c < 3; ++c) sum[c] += rgba[at(nx, ny) + c];
                    ++count;
                }
            if (count == 0) continue;
            for (size_t c = 0; c < 3; ++c) rgba[at(x, y) + c] = static_cast<uint8_t>(sum[c] / count);
        }
}

// Decoded pixels wait for their upload beside every page already on the drawing device, so only this many decodes
// run or wait at once; the rest queue in the order they were asked for, which is the order they are taken in.
constexpr size_t DECODES_AHEAD = 2;

struct Decode {
    std::shared_future<void> done;  // not valid while the decode queues
    std::shared_ptr<DecodedPicture> picture;
    bool premultiply = false;
};

struct Decodes {
    std::mutex lock;
    std::map<std::string, Decode> started;
    std::deque<std::string> queued;
    size_t ahead = 0;  // decodes running or waiting to be taken
};

Decodes& Shared() {
    static Decodes decodes;
    return decodes;
}

void Launch(const std::string& file, Decode& decode) {
    decode.done = BackgroundWork::Run([picture = decode.picture, file, premultiply = decode.premultiply] {
        *picture = DecodePicture(file, premultiply);
    });
}

/// Starts queued decodes while there is room ahead. Called with the lock held.
void LaunchQueued(Decodes& decodes) {
    while (decodes.ahead < DECODES_AHEAD && !decodes.queued.empty()) {
        std::string file = std::move(decodes.queued.front());
        decodes.queued.pop_front();
        Launch(file, decodes.started[file]);
        ++decodes.ahead;
    }
}

/// Takes a decode out, running or queued, and lets the next queued one start. Called with the lock held.
Decode Remove(Decodes& decodes, std::map<std::string, Decode>::iterator found) {
    Decode decode = std::move(found->second);
    if (decode.done.valid())
        --decodes.ahead;
    else
        decodes.queued.erase(std::find(decodes.queued.begin(), decodes.queued.end(), found->first));
    decodes.started.erase(found);
    LaunchQueued(decodes);
    return decode;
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
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, premultiply);
}

void PictureDecoder::Start(const std::string& file, bool premultiply) {
    Decodes& decodes = Shared();
    std::lock_guard guard(decodes.lock);
    if (decodes.started.count(file)) return;
    decodes.started[file] = Decode{{}, std::make_shared<DecodedPicture>(), premultiply};
    decodes.queued.push_back(file);
    LaunchQueued(decodes);
}

bool PictureDecoder::Ready(const std::string& file) {
    Decodes& decodes = Shared();
    std::lock_guard guard(decodes.lock);
    auto found = decodes.started.find(file);
    return found == decodes.started.end() ||
           (found->second.done.valid() &&
            found->second.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void PictureDecoder::Forget(const std::string& file) {
    Decodes& decodes = Shared();
    std::lock_guard guard(decodes.lock);
    if (auto found = decodes.started.find(file); found != decodes.started.end()) Remove(decodes, found);
}

std::optional<DecodedPicture> PictureDecoder::Take(const std::string& file, bool premultiply) {
    Decodes& decodes = Shared();
    Decode decode;
    {
        std::lock_guard guard(decodes.lock);
        auto found = decodes.started.find(file);
        if (found == decodes.started.end()) return std::nullopt;
        decode = Remove(decodes, found);
    }
    if (decode.premultiply != premultiply) return std::nullopt;
    if (!decode.done.valid()) return DecodePicture(file, premultiply);  // still queued: decoded here, at once
    decode.done.wait();
    return std::move(*decode.picture);
}

}  // namespace engine
