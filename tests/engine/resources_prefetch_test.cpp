/*
 * Checks that pictures decoded ahead of time are handed over correctly, and that resource loads
 * prefetch, share and unload at the right moments. The decoder is used through static calls keyed
 * by file path, so a test has to take or forget what it started. Asynchronous loads are asked for
 * at once but finish inside Engine::Frame, which also carries out a requested unload before the
 * loads.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/render/picture_decoder.h"
#include "engine/resources/resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A temporary folder removed with its contents on destruction. Its name holds the object's own
// address, so folders alive at the same time in one process do not collide. Declared before the
// engine, it outlives the services that read from it.
struct Folder {
    fs::path dir =
        fs::temp_directory_path() / ("mendwell-prefetch-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    Folder() { fs::create_directories(dir); }
    ~Folder() { fs::remove_all(dir); }
};

/// A 2 x 1 picture: an opaque red pixel and a half-clear white one.
std::string WritePicture(const fs::path& file) {
    // This format means the byte order red, green, blue, alpha on any machine, so the bytes below
    // can be copied as they stand. One row of two pixels is exactly 8 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    const uint8_t rgba[8] = {255, 0, 0, 255, 255, 255, 255, 128};
    std::copy(rgba, rgba + 8, pixels);
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    return file.string();
}

}  // namespace

TEST(PictureDecoder, AStartedDecodeIsTakenOnceForItsKindOfAlphaAndAForgottenOneNotAtAll) {
    Folder folder;
    std::string file = WritePicture(folder.dir / "page.png");

    EXPECT_FALSE(PictureDecoder::Take(file, true)) << "nothing was started";
    PictureDecoder::Start(file, true);
    // Taking straight after starting must still give the picture, so Take cannot just report that
    // the decode is unfinished.
    std::optional<DecodedPicture> picture = PictureDecoder::Take(file, true);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(PictureDecoder::Ready(file));
    ASSERT_EQ(picture->rgba.size(), 8u);
    // With premultiplied alpha the half-clear white pixel becomes 255 * 128 / 255 = 128 in each
    // colour, while the opaque red one stays as it was.
    EXPECT_EQ(std::vector<uint8_t>(picture->rgba.begin(), picture->rgba.end()),
              (std::vector<uint8_t>{255, 0, 0, 255, 128, 128, 128, 128}));
    EXPECT_FALSE(PictureDecoder::Take(file, true)) << "taken once";

    PictureDecoder::Start(file, true);
    EXPECT_FALSE(PictureDecoder::Take(file, false)) << "straight alpha was wanted: decoded anew by the taker";
    PictureDecoder::Start(file, false);
    PictureDecoder::Forget(file);
    EXPECT_FALSE(PictureDecoder::Take(file, false));

    // A missing file is reported through the error text of the result, not by an exception.
    EXPECT_FALSE(DecodePicture((folder.dir / "missing.png").string(), true).error.empty());
}

TEST(Resources, LoadsAskedForInOneFramePrefetchAtOnceAndLetGoOfWhatTheyDidNotTake) {
    Folder folder;
    std::ofstream(folder.dir / "page.sheet") << "sheet";
    Engine engine{EngineConfig{}};
    auto* resources = engine.AddService(std::make_unique<Resources>(folder.dir.string()));
    int prefetched = 0;
    int released = 0;
    resources->RegisterPrefetch(".sheet", [&](const std::string& file) {
        EXPECT_EQ(fs::path(file).filename(), "page.sheet");
        ++prefetched;
        // The returned function is called when the prefetched data is no longer needed. The stub
        // never takes the data, so both requests must end in a release.
        return [&] { ++released; };
    });

    auto first = resources->LoadAsync("page");
    // Names differ only in case and must lead to the same cached resource, although each request
    // prefetches for itself.
    auto second = resources->LoadAsync("Page");
    EXPECT_EQ(prefetched, 2) << "at the asking, before any frame";
    engine.Frame(1.0 / 60.0);
    ASSERT_TRUE(first->IsDone());
    ASSERT_TRUE(second->IsDone());
    EXPECT_EQ(first->resource, second->resource);
    EXPECT_EQ(released, 2);

    auto again = resources->LoadAsync("page");
    // Even a cached resource is delivered by a frame, not at the moment of asking.
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(again->IsDone());
    EXPECT_EQ(prefetched, 2) << "a cached resource prefetches nothing";
}

TEST(Resources, ASweepAskedForInAFrameComesBeforeTheNextFramesLoads) {
    Folder folder;
    std::ofstream(folder.dir / "old.sheet") << "old";
    std::ofstream(folder.dir / "new.sheet") << "new";
    Engine engine{EngineConfig{}};
    auto* resources = engine.AddService(std::make_unique<Resources>(folder.dir.string()));
    // Weak pointers watch the resources without holding them, so only the cache keeps them alive.
    std::weak_ptr<Resource> old = resources->Load("old");
    std::weak_ptr<Resource> wanted = resources->Load("new");  // unheld, but asked for again below

    resources->UnloadUnusedNextFrame();
    EXPECT_FALSE(old.expired()) << "nothing goes before the frame ends";
    auto request = resources->LoadAsync("New");
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(old.expired());
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(wanted.expired()) << "what a load in the same frame asks for is kept, not read again";
    EXPECT_EQ(request->resource, wanted.lock());
    EXPECT_EQ(resources->CachedCount(), 1u);

    // With the request gone nothing outside the cache holds the resource, so a second sweep would
    // remove it.
    request.reset();
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(resources->CachedCount(), 1u) << "one sweep for one request";
}
