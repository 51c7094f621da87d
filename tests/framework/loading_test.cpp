/*
 * Tests sprite bundles read from the local folder and resources fetched over a canned network.
 * SheetBundles registers a reader that builds a bundle in memory and counts its openings, and
 * looks into the manager's table to see who still holds it. WebBundles swaps the installed network
 * for a canned one and collects the paths that ResourceManager reports. Both build the game scene
 * and run one frame before the test body. A test then starts a load, usually runs some frames, and
 * compares the lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/http/canned_network.h"
#include "engine/http/http.h"
#include "engine/render/sprite_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "framework/client/client_config.h"
#include "framework/effects/game_pool_manager.h"
#include "framework/loading/asset_bundle_data.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/loading/resource_manager.h"
#include "framework/loading/sprite_loader.h"
#include "game_fixture.h"
#include "silence_wav.h"

namespace {

// Each call makes a new object, which is why face is created once below and then used in two
// places.
engine::SpritePtr Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

/// A bundle of three sprites: the root's own and two frames of a child's list, one of them the root's again.
struct SheetBundles : GameFixture {
    // Goes up when the reader runs, so it counts real openings and not calls of Load.
    int opened = 0;

    SheetBundles() {
        engine::Resources::Get().RegisterReader(".sheet", [this](const std::string&) {
            ++opened;
            auto model = std::make_shared<engine::ModelResource>();
            model->root = engine::Node::CreateDetached("sheet");
            auto face = Picture("face");
            model->root->AddComponent<engine::SpriteRenderer>()->sprite = face;
            auto* list = engine::Node::Create("frames", model->root.get())->AddComponent<engine::SpriteList>();
            list->frames = {{"face", face}, {"hand", Picture("hand")}, {"foot", Picture("foot")}};
            return std::shared_ptr<engine::Resource>(model);
        });
        // The content may be empty because the reader ignores the file and builds the model
        // itself; the file only has to be there to be found.
        Write("prefabs/model/sheet.sheet", "");
        // The base constructor created Resources before this reader and this file existed, so the
        // folder is scanned again.
        engine::Resources::Get().Rescan();
        BuildGameScene();
        Frames(1);
    }

    // Shared by the loaders of a test: it shows how many events came and in which order, not which
    // loader sent them.
    std::vector<std::string> heard;
    void Complete(const BaseEvent&) { heard.emplace_back("complete"); }
    void Error(const BaseEvent&) { heard.emplace_back("error"); }
    std::shared_ptr<SpriteLoader> Loader(const std::string& path, bool unload = false) {
        auto loader = SpriteLoader::Create(path, "sheet", unload, false);
        // Both events are bound before the loader is handed out, because Load can report inside
        // the call, as it does for an empty path.
        loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&SheetBundles::Complete>(this));
        loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&SheetBundles::Error>(this));
        return loader;
    }
    AssetBundleData* Entry(const std::string& path) {
        auto& table = AssetBundleManager::Instance().loadedResources;
        // The table is keyed by the converted path, so the raw path is put through GetPath first.
        // The pointer returned is borrowed and ends with the entry; null means nobody holds the
        // bundle.
        auto found = table.find(ClientConfig::GetPath(path));
        return found == table.end() ? nullptr : found->second.get();
    }
};

constexpr const char* SHEET = "prefabs/model/sheet";

}  // namespace

TEST_F(SheetBundles, LoadersOfOneBundleOpenItOnceShareItsSpritesAndTheLastToGoClosesIt) {
    auto first = Loader(SHEET);
    auto second = Loader(SHEET);
    first->Load();
    second->Load();
    Frames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"complete", "complete"}));
    EXPECT_EQ(opened, 1);
    // The bundle shows four pictures, the root's face and then face, hand and foot in the list,
    // but face is the same sprite both times.
    ASSERT_EQ(first->Resource().size(), 3u) << "a sprite shown twice in the bundle is one sprite";
    EXPECT_EQ(first->Resource(), second->Resource());
    EXPECT_EQ(first->GetSprite("hand")->name, "hand");
    EXPECT_EQ(first->GetSprite("knee"), nullptr);
    ASSERT_NE(Entry(SHEET), nullptr);
    // Each loader that holds the bundle counts once. The two Destroy calls below take the count
    // from 2 to 1 and then to none, at which point the entry leaves the table.
    EXPECT_EQ(Entry(SHEET)->quoteNum, 2);

    // A shared pointer of the test's own, so the sprite lives on when the bundle's entry is
    // removed.
    engine::SpritePtr kept = first->GetSprite("foot");
    first->Destroy(true);
    ASSERT_NE(Entry(SHEET), nullptr);
    EXPECT_EQ(Entry(SHEET)->quoteNum, 1);
    second->Destroy(true);
    EXPECT_EQ(Entry(SHEET), nullptr) << "nobody holds it any more";
    EXPECT_EQ(kept->name, "foot") << "what was taken from the bundle stays";

    auto again = Loader(SHEET);
    // Runs after the last holder has let go and before the new loader loads, so the bundle itself
    // is unused. The sprite still in kept does not hold it back: opened goes from 1 to 2.
    engine::Resources::Get().UnloadUnused();
    again->Load();
    Frames(3);
    EXPECT_EQ(opened, 2) << "a closed and swept bundle is opened anew";
    again->Destroy(true);
}

TEST_F(SheetBundles, ALoaderThatGivesTheBundleBackAtOnceKeepsOnlyItsSprites) {
    // With the unload flag set, the loader lets go of the bundle on completion without a Destroy.
    // The sprites stay in Resource, while the bundle pointer is null and the table has no entry.
    auto loader = Loader(SHEET, true);
    loader->Load();
    Frames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"complete"});
    EXPECT_EQ(loader->Resource().size(), 3u);
    EXPECT_EQ(loader->AssetBundle(), nullptr);
    EXPECT_EQ(Entry(SHEET), nullptr);
}

TEST_F(SheetBundles, AMissingBundleIsAnErrorAndLeavesNothingHeld) {
    auto missing = Loader("prefabs/model/nothing");
    missing->Load();
    Frames(3);
    auto pathless = Loader("");
    pathless->Load();
    EXPECT_EQ(heard, (std::vector<std::string>{"error", "error"})) << "without a path the error comes inside Load";
    EXPECT_EQ(Entry("prefabs/model/nothing"), nullptr);
}

namespace {

constexpr const char* BUNDLES = "http://bundles.test";

/// Bundles from a stand-in web.
struct WebBundles : GameFixture {
    // Borrowed: Http owns the network from Install on, so this is valid only until the destructor
    // installs the previous one.
    engine::CannedNetwork* network = nullptr;
    std::unique_ptr<engine::Network> previous;
    std::vector<std::string> loaded;

    WebBundles() {
        engine::AudioDevice::Start(engine::AudioOutput::Silent);
        auto canned = std::make_unique<engine::CannedNetwork>();
        // Taken before the move, which leaves canned null.
        network = canned.get();
        previous = engine::Http::Install(std::move(canned));
        ResourceManager::bundleAddress = BUNDLES;
        ResourceManager::Instance().AddCallBack(EventObjectHandler::Of<&WebBundles::Loaded>(this));
        BuildGameScene();
        Frames(1);
    }
    ~WebBundles() override {
        // Runs before the base destructor resets the engine. The callback points at this fixture,
        // and the address and the network are shared by the whole process, so all three have to be
        // put back before the next test.
        ResourceManager::Instance().RemoveCallBack(EventObjectHandler::Of<&WebBundles::Loaded>(this));
        ResourceManager::bundleAddress.clear();
        engine::Http::Install(std::move(previous));
    }
    // The report must carry the path as a string, since the parameter is dereferenced directly.
    void Loaded(const BaseEvent& evt) { loaded.push_back(*evt.Parameter<std::string>()); }
    /// Frames with the web polled at the start of each, as the game does.
    void WebFrames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Http::Poll();
            Frames(1);
        }
    }
    void Serve(const std::string& path, const std::string& body) {
        // Adds the slash itself, so path comes without a leading one; otherwise the answer would
        // be filed under a different address from the one requested.
        network->Answer(std::string(BUNDLES) + "/" + path, 200, body);
    }
};

}  // namespace

TEST_F(WebBundles, AFetchedResourceIsKeptAndAskingAgainReportsAtOnce) {
    Serve("texts/greeting.txt", "hello");
    ResourceManager& manager = ResourceManager::Instance();
    manager.LoadResource("texts/greeting.txt");
    // Asked for again while the first fetch is running: the two calls share one request and lead
    // to one report.
    manager.LoadResource("texts/greeting.txt");
    EXPECT_TRUE(loaded.empty());
    WebFrames(3);
    EXPECT_EQ(loaded, std::vector<std::string>{"texts/greeting.txt"}) << "a running fetch is not started twice";
    EXPECT_EQ(network->Requested().size(), 1u);
    // The cast also checks the kind: it gives null if the manager holds nothing under this path or
    // holds something other than bytes.
    auto bytes = std::dynamic_pointer_cast<engine::BytesResource>(manager.GetResource("texts/greeting.txt"));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->Text(), "hello");

    manager.LoadResource("texts/greeting.txt");
    EXPECT_EQ(loaded.size(), 2u) << "held already: reported inside the call";
    manager.UnloadResource("texts/greeting.txt");
    EXPECT_EQ(manager.GetResource("texts/greeting.txt"), nullptr);

    Serve("sounds/hush.wav", SilenceWav());
    manager.LoadAudio("sounds/hush.wav");
    WebFrames(3);
    ASSERT_NE(manager.GetAudio("sounds/hush.wav"), nullptr);
    EXPECT_NEAR(manager.GetAudio("sounds/hush.wav")->Length(), 1.0, 0.01);
}

TEST_F(WebBundles, ATemplateBundleIsPooled) {
    // A node file with a single root: no pages, sprite, colliders or children.
    Serve(
        "effects/puff.json",
        R"({"format":1,"path":"effects/puff","pixelsPerUnit":100,"pages":[],"root":{"name":"puff","position":[0,0,0],)"
        R"("rotation":0,"scale":[1,1],"active":true,"sprite":null,"colliders":[],"frames":null,"properties":{},)"
        R"("children":[]}})");
    ResourceManager::Instance().LoadAndPushPool("effects/puff.json", 1, 3, 2, 1);
    WebFrames(3);
    EXPECT_EQ(loaded, std::vector<std::string>{"effects/puff.json"});
    // The pool goes by the path that was asked for, extension included, and not by the
    // "effects/puff" written in the file.
    EXPECT_TRUE(GamePoolManager::Instance().HasPool("effects/puff.json"));
    EXPECT_NE(GamePoolManager::Instance().Spawn("effects/puff.json"), nullptr);
}

TEST_F(WebBundles, FailedOrUnreadableBundlesReportNothingAndMayBeAskedForAgain) {
    ResourceManager& manager = ResourceManager::Instance();
    // The first fetch fails in the network itself. The other three are answered with status 200,
    // but their bodies cannot be read as a sound, a picture or a node file.
    network->Fail(std::string(BUNDLES) + "/texts/gone.txt", "unreachable");
    Serve("sounds/noise.ogg", "not a sound");
    Serve("pictures/noise.png", "not a picture");
    Serve("effects/noise.json", "{not a node file");
    manager.LoadResource("texts/gone.txt");
    manager.LoadAudio("sounds/noise.ogg");
    manager.LoadSprite("pictures/noise.png");
    manager.LoadAndPushPool("effects/noise.json", 1, 1, 1, 1);
    WebFrames(3);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(manager.GetAudio("sounds/noise.ogg"), nullptr);
    EXPECT_EQ(manager.GetSprite("noise"), nullptr);
    EXPECT_FALSE(GamePoolManager::Instance().HasPool("effects/noise.json"));

    manager.LoadResource("texts/gone.txt");
    WebFrames(2);
    // Four requests from the first round and one repeat make five. Had the failed fetch still
    // counted as running, the repeat would have been swallowed and the count would stay at four.
    EXPECT_EQ(network->Requested().size(), 5u) << "a failed fetch is no longer running";
}

TEST_F(WebBundles, WithoutABundleAddressNothingIsFetched) {
    // The address is read at the time of the call, so clearing it after set-up still takes effect:
    // the path comes back empty and no request is made.
    ResourceManager::bundleAddress.clear();
    EXPECT_EQ(ResourceManager::GetPath("texts/greeting.txt"), "");
    ResourceManager::Instance().LoadResource("texts/elsewhere.txt");
    WebFrames(2);
    EXPECT_TRUE(network->Requested().empty());
    EXPECT_TRUE(loaded.empty());
}
