/*
 * Drives the screen controller through whole starts and scene changes and checks what a player
 * would find afterwards. The first test puts several `Start` objects on one in-memory disk, so
 * that what one stores the next can read back, and lets the version in the preferences decide
 * whether the town survives. The remaining tests use the screens fixture: StartGame builds the
 * game, Settle runs it until the change is over, and the assertions look at the curtain, the open
 * screen and the log. The play scene's InitMap does no more here than set isGameStart, so that
 * flag shows whether a place was really entered.
 */
#include <gtest/gtest.h>
#include <filesystem>

#include "data/scene_model.h"
#include "engine/audio/audio_device.h"
#include "engine/storage/preferences.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/events/global_event_system.h"
#include "scene/controller/game_startup.h"
#include "scene/screens/game_view.h"
#include "screens_fixture.h"
#include "support/archived_items.h"
#include "support/memory_file_system.h"

namespace {

const std::filesystem::path FOLDER = "/saves";

/// One start of the game on the same disk.
struct Start {
    explicit Start(test_support::MemoryFileSystem& disk) : storage(FOLDER, disk), saves(storage), town(saves) {
        // No tables are parsed here, so the six maps get their ids by hand: entry 0 becomes map 1,
        // which is the one StoreTown saves. The chair's configuration must also be in the list
        // before StoreTown looks it up by id.
        for (int k = 0; k < 6; ++k) town.mapConfig[static_cast<size_t>(k)].id = k + 1;
        auto chair = std::make_shared<ItemData>();
        chair->id = "chair";
        town.itemConfig.push_back(chair);
    }
    /// Map 1 with one chair, stored.
    void StoreTown() {
        test_support::ArchivedItem chair;
        chair.record = ItemArchiveData::CreateBasicData(town.GetItemData("chair"), 0, 1.5f, 0.0f);
        chair.record->index = 1001;
        chair.record->mapId = 1;
        // The list holds a bare pointer to the local chair, so the save has to run before this
        // method returns. A failed ASSERT leaves this method alone; the calling test goes on.
        std::vector<Archivable*> live{&chair};
        ASSERT_TRUE(town.SaveArchiveData(1, live, 10.0f, 1001));
    }
    // The count is checked first because at() throws for a map that has no entry. An entry with an
    // empty list also counts as no chair.
    bool HoldsTheChair() const { return town.mapsData.count(1) && !town.mapsData.at(1)->empty(); }

    // Members are constructed in the order they are declared: saves takes storage and town takes
    // saves, so these three lines must keep their order.
    engine::Storage storage;
    SaveManager saves;
    SceneModel town;
};

}  // namespace

// What a start finds of the town stored before it, by what the preferences say of its version.
TEST(ControllerStoredTown, AStartReadsTheTownBackUnlessAnotherVersionStoredIt) {
    engine::Log::SetQuiet(true);
    // What the disk holds when the start under test begins. Except for Nothing, each state begins
    // from a properly stored town and then changes the preferences, never the town's own files.
    enum class Before { Nothing, SameVersion, NoVersion, OtherVersion, UnreadablePreferences };
    struct Case {
        Before before;
        bool townFound;
        const char* why;
    } cases[] = {
        {Before::Nothing, false, "a first start"},
        {Before::SameVersion, true, "the town of this version"},
        {Before::NoVersion, true, "no version stored beside this version's archives"},
        {Before::OtherVersion, false, "another version's town is wiped"},
        {Before::UnreadablePreferences, true, "preferences that cannot be read never wipe"},
    };
    for (const Case& c : cases) {
        test_support::MemoryFileSystem disk;
        if (c.before != Before::Nothing) {
            Start earlier(disk);
            earlier.StoreTown();
            // Filled in two of the cases only. For the others it stays empty and the commit below
            // is skipped.
            engine::Transaction change;
            if (c.before == Before::NoVersion) change.Delete(engine::Preferences::FILE_NAME);
            // Text that is no valid preferences file, so the file exists but its version cannot be
            // learnt. That must be told apart from a missing file and from a different version.
            if (c.before == Before::UnreadablePreferences) change.Write(engine::Preferences::FILE_NAME, "{{{");
            if (!change.Empty()) {
                ASSERT_TRUE(earlier.storage.Commit(change));
            }
            // Written through the save manager, so the preferences stay readable and differ in the
            // version alone: 0.9 here against the 1.0 expected further down.
            if (c.before == Before::OtherVersion) earlier.saves.SaveString(SaveManager::GAME_VERSION, "0.9");
        }
        // The earlier start has gone out of scope by now, so this one knows nothing but what
        // reached the disk.
        Start start(disk);
        SceneController::SettleStoredTown(start.saves, start.town);
        EXPECT_EQ(start.HoldsTheChair(), c.townFound) << c.why;
        // With unreadable preferences the test makes no claim about the version; in the other
        // cases, the first start included, the current one must have been stored.
        if (c.before != Before::UnreadablePreferences) {
            EXPECT_EQ(start.saves.gameVersion(), "1.0") << c.why << ": the version is stored";
        }
        // A third start loads the archives directly, without settling the version first. A wipe
        // that emptied the model in memory but left the files would pass the check above and fail
        // here.
        Start next(disk);
        next.town.LoadArchiveData();
        EXPECT_EQ(next.HoldsTheChair(), c.townFound) << c.why << ": the files agree with what was read";
    }
}

using ControllerChanges = ScreensFixture;

TEST_F(ControllerChanges, TheGameStartsOnTheTitleScreenBehindTheCurtainThatThenLifts) {
    StartGame();
    SceneController& clr = Controller();
    ASSERT_NE(clr.GetLoadingView(), nullptr);
    EXPECT_FALSE(Scene::Get().canTouch) << "touches wait for the curtain";
    ASSERT_TRUE(Settle());
    ASSERT_NE(clr.GetMainView(), nullptr);
    EXPECT_TRUE(clr.GetMainView()->IsOpen());
    EXPECT_EQ(clr.CurrentSceneType(), SceneType::MAIN_VIEW);
    // Only messages that name a view count, as they would point at a screen that failed to open;
    // other problems are not this test's concern.
    for (const engine::LogRecord& problem : engine::Log::TakeProblems())
        EXPECT_EQ(problem.message.find("View"), std::string::npos) << problem.message;
}

TEST_F(ControllerChanges, TheGamesOwnStartUpReadsTheBakedTablesAndReachesTheTitleScreen) {
    // Hands over the game's own start-up in place of the fixture's default, so the real tables
    // have to be read before a controller can exist.
    StartGame(GameStartup());
    ASSERT_NE(Client::Instance()->SceneController(), nullptr) << "the tables were read";
    // The result is dropped on purpose: the call empties the list, so the music found later must
    // have been played after this point.
    engine::AudioDevice::TakePlayedClips();
    ASSERT_TRUE(Settle());
    ASSERT_NE(Controller().GetMainView(), nullptr);
    EXPECT_TRUE(Controller().GetMainView()->IsOpen());
    std::vector<std::string> played = engine::AudioDevice::TakePlayedClips();
    EXPECT_NE(std::find(played.begin(), played.end(), "music_main_view"), played.end()) << "with its music";
}

TEST_F(ControllerChanges, AChangeWhileTheCurtainFadesInStartsItAgainAndOpensTheLatestTarget) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    clr.ChangeScene(SceneType::SCENE_2);
    // Half a second brings the opacity to about 0.5, so the whole fade in takes about one second.
    Seconds(0.5);
    LoadingView* curtain = clr.GetLoadingView();
    ASSERT_NE(curtain, nullptr);
    EXPECT_NEAR(curtain->canvasAlpha, 0.5f, 0.05f);
    clr.ChangeScene(SceneType::MAIN_VIEW);
    EXPECT_EQ(clr.GetLoadingView(), curtain) << "one curtain";
    EXPECT_EQ(curtain->canvasAlpha, 0.0f) << "it starts again from transparent";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(clr.GetGameView(), nullptr) << "the place that was first asked for is never opened";
    // InitMap would have set this flag, so false means SCENE_2 was dropped before its map was
    // begun.
    EXPECT_FALSE(Scene::Get().isGameStart);
    ASSERT_NE(clr.GetMainView(), nullptr);
    EXPECT_TRUE(clr.GetMainView()->IsOpen());
}

TEST_F(ControllerChanges, AChangeWhileTheCurtainFadesOutReusesItAndLiftsItWithoutWaiting) {
    StartGame();
    SceneController& clr = Controller();
    // Waits for the curtain to begin closing, then goes 0.1 s further, so that the icon has faded
    // a little while the curtain still exists. The ASSERT_LT below confirms the change really
    // comes in the middle of the fade.
    ASSERT_GE(RunUntil([&] { return clr.GetLoadingView() && clr.GetLoadingView()->isClosing; }), 0);
    Seconds(0.1);
    LoadingView* curtain = clr.GetLoadingView();
    ASSERT_NE(curtain, nullptr);
    float fadedIcon = curtain->iconAlpha;
    ASSERT_LT(fadedIcon, 1.0f);
    clr.ChangeScene(SceneType::MAIN_VIEW);
    EXPECT_EQ(clr.GetLoadingView(), curtain);
    EXPECT_TRUE(curtain->isClosing) << "still allowed to close";
    EXPECT_EQ(curtain->canvasAlpha, 0.0f);
    EXPECT_LE(curtain->iconAlpha, fadedIcon) << "the icon keeps its faded opacity";
    // Opaque after a second; then it lifts at once, the icon already faded, in well under a second.
    int frames = RunUntil([&] { return !clr.GetLoadingView(); }, 240);
    EXPECT_GT(frames, 55);
    EXPECT_LT(frames, 110);
    EXPECT_TRUE(Scene::Get().canTouch);
}

TEST_F(ControllerChanges, TheCurtainStaysInFrontOfTheScreenOpenedBehindItAndSwallowsItsTouches) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    // The change leads from the title screen to a new title screen, so the type cannot tell the
    // two apart. The handle reports when the old node is gone, which a bare pointer could not do.
    engine::Handle<engine::Node> oldTitle(clr.GetMainView()->View());
    clr.ChangeScene(SceneType::MAIN_VIEW);
    // Stops in the short span where the new title is complete and the curtain is still up. Earlier
    // there is no button to tap, later nothing covers it.
    ASSERT_GE(RunUntil([&] {
                  MainView* title = clr.GetMainView();
                  return oldTitle.Lost() && title && title->IsInitComplete() && clr.GetLoadingView();
              }),
              0);
    engine::Node* layer = UIManager::Instance().UILayer();
    EXPECT_EQ(layer->Children().back(), clr.GetLoadingView()->View()) << "drawn last, touched first";
    Tap(ScreenCentre(clr.GetMainView()->GetChild("BtnStart")));
    EXPECT_TRUE(clr.GetMainView()->IsStartAnimPlaying()) << "the start button behind the curtain is not pressed";
    EXPECT_EQ(clr.CurrentSceneType(), SceneType::MAIN_VIEW);
}

namespace {

/// The baked resources less the town map, linked rather than copied.
std::string ResourcesWithoutTownMap() {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder, and
    // the removal clears what an earlier process with the same id may have left.
    fs::path folder = fs::temp_directory_path() / ("mendwell-no-townmap-" + std::to_string(getpid()));
    fs::remove_all(folder);
    // Removing a hard link deletes one name and leaves the baked file in place. Writing into a
    // linked file would change the original, and links cannot cross file systems, so the copy
    // throws if the temporary folder is on another one.
    fs::copy(MENDWELL_RESOURCES, folder, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    for (const char* ending : {".json", ".png"})
        fs::remove(folder / "prefabs/ui/scene" / (std::string("mapview") + ending));
    return folder.string();
}

class ControllerWithoutTownMap : public ScreensFixture {
public:
    // The function runs while the base class's arguments are evaluated, so the folder is complete
    // before the fixture starts its engine on it.
    ControllerWithoutTownMap() : ScreensFixture({1280, 720}, {}, ResourcesWithoutTownMap()) {}
    ~ControllerWithoutTownMap() override {
        // Taking an error code keeps the removal from throwing, which a destructor must not do.
        // The path is built again from the process id and must match the one in
        // ResourcesWithoutTownMap.
        std::error_code error;
        std::filesystem::remove_all(
            std::filesystem::temp_directory_path() / ("mendwell-no-townmap-" + std::to_string(getpid())), error);
    }
};

}  // namespace

TEST_F(ControllerWithoutTownMap, AScreenThatCannotBeLoadedGivesWayToTheTitleScreen) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    // Clears what start-up logged, so the MapView message looked for at the end can only come from
    // this change.
    engine::Log::TakeProblems();
    clr.ChangeScene(SceneType::MAP_VIEW);
    ASSERT_TRUE(Settle()) << "the curtain lifts";
    EXPECT_EQ(clr.CurrentSceneType(), SceneType::MAIN_VIEW);
    ASSERT_NE(clr.GetMainView(), nullptr);
    EXPECT_TRUE(clr.GetMainView()->IsOpen());
    EXPECT_EQ(clr.GetMapView(), nullptr);
    auto problems = engine::Log::TakeProblems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const engine::LogRecord& r) {
        return r.message.find("MapView") != std::string::npos;
    })) << "the failure is logged";
}

TEST_F(ControllerChanges, ThePlaceAndItsScreenOpenBehindTheCurtainAndItemsCanBlockTouchesAndButtons) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    clr.ChangeScene(SceneType::SCENE_1);
    ASSERT_GE(RunUntil([&] { return clr.GetGameView() && clr.GetGameView()->IsInitComplete(); }), 0);
    EXPECT_GE(RunUntil([] { return Scene::Get().isGameStart; }), 0) << "the map is built";
    EXPECT_EQ(clr.GetMainView(), nullptr) << "the title screen went";
    engine::Node* mask = clr.GetGameView()->GetChild("Mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->ActiveSelf()) << "the cover starts inactive";

    // The rows run in order on one shared state. Each fires one event and also checks that the
    // other switch kept its value: after row two touches are on with the mask still up, and row
    // three takes the mask down without ending touches.
    struct Case {
        const char* event;
        bool value;
        bool canTouch;
        bool maskActive;
    } cases[] = {
        {GameEvent::CAN_TOUCH_UI, false, false, true},
        {GameEvent::CAN_TOUCH_SCENE, true, true, true},
        {GameEvent::CAN_TOUCH_UI, true, true, false},
        {GameEvent::CAN_TOUCH_SCENE, false, false, false},
    };
    for (const Case& c : cases) {
        GlobalEventSystem::Fire(BaseEvent(c.event, c.value));
        EXPECT_EQ(Scene::Get().canTouch, c.canTouch) << c.event << " " << c.value;
        EXPECT_EQ(mask->ActiveSelf(), c.maskActive) << c.event << " " << c.value;
    }
}
