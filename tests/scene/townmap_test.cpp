/*
 * Opens the town map at a chosen time and screen shape and checks its lighting, scrolling, buttons
 * and moving parts over simulated time. OpenMap sets the clock, starts the game if needed and
 * enters the map; the tests then press nodes found by path and step frames. What outlives a visit
 * is kept in the SceneModel and SaveManager singletons, which the tests read directly. A map
 * reference is good only until the scene is left, so tests that come back call OpenMap again.
 * Timings assume sixty frames a second, and counted frames are turned into seconds with FRAME.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/save_manager.h"
#include "data/scene_model.h"
#include "engine/platform/clocks.h"
#include "engine/render/image.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_scroll_view.h"
#include "scene/screens/map_view.h"
#include "scene/townmap/map_view_cable_car.h"
#include "scene/townmap/map_view_car.h"
#include "scene/townmap/map_view_car_manager.h"
#include "scene/townmap/map_view_clound.h"
#include "screens_fixture.h"

namespace {

using engine::InputEvent;

/// The town map opened from the title, as a child reaches it, on a screen of the given shape.
struct TownMapFixture : ScreensFixture {
    explicit TownMapFixture(glm::ivec2 size = {1280, 720}) : ScreensFixture(size) {
        // The model is a singleton that lives on between tests, so a position left by an earlier
        // one would otherwise decide where the map opens.
        SceneModel::Instance().mapViewScrollX = SceneModel::MAP_VIEW_SCROLL_UNSET;  // a new run
    }

    /// Opens the map at this time of day.
    MapView& OpenMap(int hour = 12, int minute = 0) {
        // The clock is set before the scene change, so the map already finds this hour when it
        // opens.
        app->Engine().SetWallClock(std::make_unique<engine::ManualWallClock>(
            engine::CalendarTime{.year = 2026, .month = 12, .day = 29, .weekday = 2, .hour = hour, .minute = minute}));
        // A test may open the map several times, but the game is started only on the first call.
        if (!Client::Instance()) {
            StartGame();
            EXPECT_TRUE(Settle());
        }
        Controller().ChangeScene(SceneType::MAP_VIEW);
        EXPECT_TRUE(Settle());
        MapView* map = Controller().GetMapView();
        // EXPECT and not ASSERT, because googletest's ASSERT macros need a function that returns
        // void.
        EXPECT_NE(map, nullptr);
        return *map;
    }
    engine::Node* Part(MapView& map, const std::string& path) { return map.GetChild(path); }
    // 0 is the map's left end and 1 its right end; a drag past an end gives values outside that
    // range.
    float ScrollX(MapView& map) { return map.ScrollRect()->NormalizedPosition().x; }
    float Fill(MapView& map) { return Part(map, "BtnReset/FillBG")->GetComponent<engine::UIImage>()->fillAmount; }
    // Presses and leaves the finger down, so the test decides with Seconds how long the hold lasts
    // before Release.
    void Hold(engine::Node* node) { Finger(InputEvent::Type::Down, ScreenCentre(node)); }
    void Release(engine::Node* node) { Finger(InputEvent::Type::Up, ScreenCentre(node)); }
    /// A town with something in it to lose: a counter past its start and a visited map.
    static void FillTown() {
        SceneModel& town = SceneModel::Instance();
        town.maxItemIndex = 4321;
        // The archive is empty, but its key alone makes mapsData non-empty, which is enough to
        // notice a wipe.
        town.mapsData[1] = std::make_shared<ArchiveList>();
    }
    static bool TownIsWiped() {
        SceneModel& town = SceneModel::Instance();
        // Both must be reset; a counter at its start beside a remaining map does not count as
        // wiped.
        return town.maxItemIndex == SceneModel::MIN_INDEX && town.mapsData.empty();
    }
};

using TownMap = TownMapFixture;

// Channels run from 0 to 1, so they are scaled to bytes and may differ by less than half a step:
// 125 matches a channel near 0.4902. Alpha must be exactly 1.
bool SameColor(const engine::Color& a, int r, int g, int b) {
    auto near = [](float channel, int byte) { return std::abs(channel * 255.0f - static_cast<float>(byte)) < 0.5f; };
    return near(a.r, r) && near(a.g, g) && near(a.b, b) && a.a == 1.0f;
}

}  // namespace

TEST_F(TownMap, DayLastsFromSevenUntilJustBeforeSevenInTheEvening) {
    struct Case {
        int hour, minute;
        bool day;
    };
    // The last minute before each change and the minute of the change itself, so that a limit
    // shifted by one minute fails.
    for (Case c : {Case{18, 59, true}, Case{19, 0, false}, Case{6, 59, false}, Case{7, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute);
        MapView& map = OpenMap(c.hour, c.minute);
        EXPECT_EQ(map.IsSun(), c.day);
        const engine::Color& sky = Part(map, "Sky")->GetComponent<engine::UIImage>()->color;
        const engine::Color& water = Part(map, "ScrollView/Area/Water")->GetComponent<engine::UIImage>()->color;
        EXPECT_TRUE(c.day ? SameColor(sky, 125, 174, 244) : SameColor(sky, 34, 37, 91));
        EXPECT_TRUE(c.day ? SameColor(water, 148, 235, 255) : SameColor(water, 108, 150, 255));
        EXPECT_EQ(Part(map, "ScrollView/Area/Sun")->ActiveSelf(), c.day);
        EXPECT_EQ(Part(map, "ScrollView/Area/Moon")->ActiveSelf(), !c.day);
        engine::Node* star = Part(map, "ScrollView/Area/Tower/Star1");
        engine::Node* gull = Part(map, "ScrollView/Area/Tower/GullA1");
        // Both nodes must be found under the tower before their state can be read.
        ASSERT_TRUE(star && gull);
        EXPECT_EQ(star->ActiveSelf(), !c.day) << "the night's towers";
        EXPECT_EQ(gull->ActiveSelf(), c.day) << "the day's towers";
        // Leaves the map, so that the next round enters it anew with its own hour.
        Controller().ChangeScene(SceneType::MAIN_VIEW);
    }
}

TEST_F(TownMap, OpensInTheMiddleFirstAndWhereItWasLeftAfterwardsAndAFingerPullsItOnlyALittlePastAnEnd) {
    MapView& first = OpenMap();
    // The limits are scroll positions a little outside 0 to 1: how far a finger may pull the map
    // past either end on this screen shape.
    EXPECT_NEAR(first.LeftBoard(), -0.0889f, 0.0005f) << "16:9";
    EXPECT_NEAR(first.RightBoard(), 1.1884f, 0.0005f);
    EXPECT_NEAR(ScrollX(first), 0.5f, 0.001f);

    // A long drag to the right pulls the map's left end into view, and past it only as far as the limit.
    glm::vec2 from{300, 400};
    // Starts above the map's present position of 0.5, so the first move already replaces it.
    float lowest = 1.0f;
    Finger(InputEvent::Type::Down, from);
    // Forty moves of 40 add up to 1600, from 300 to 1900 and thus beyond the screen's width, so
    // the limit and not the length of the drag stops the map.
    for (int step = 1; step <= 40; ++step) {
        Finger(InputEvent::Type::Move, from + glm::vec2(step * 40.0f, 0));
        lowest = std::min(lowest, ScrollX(first));
    }
    EXPECT_NEAR(lowest, first.LeftBoard(), 0.002f);
    Finger(InputEvent::Type::Up, from + glm::vec2(1600, 0));
    EXPECT_EQ(Controller().CurrentSceneType(), SceneType::MAP_VIEW) << "a drag that began on a storey only scrolls";
    Seconds(1.0);
    EXPECT_NEAR(ScrollX(first), 0.0f, 0.001f) << "let go, it springs back to its end";

    Controller().ChangeScene(SceneType::MAIN_VIEW);
    ASSERT_TRUE(Settle());
    // Leaving the map stores its position in the model; the next visit must open there and not in
    // the middle again.
    EXPECT_NEAR(SceneModel::Instance().mapViewScrollX, 0.0f, 0.001f);
    MapView& again = OpenMap();
    EXPECT_NEAR(ScrollX(again), 0.0f, 0.001f);
}

TEST_F(TownMap, EachStoreyAndTheParkOpenTheirPlaceAndTheBackButtonTheTitle) {
    struct Case {
        const char* button;
        SceneType scene;
    };
    // The letters do not follow the scene numbers: BtnSceneA, the park, leads to SCENE_6 and
    // BtnSceneC to SCENE_1.
    for (Case c : {Case{"BtnSceneA", SceneType::SCENE_6}, Case{"BtnSceneB", SceneType::SCENE_2},
                   Case{"BtnSceneC", SceneType::SCENE_1}, Case{"BtnSceneD", SceneType::SCENE_3},
                   Case{"BtnSceneE", SceneType::SCENE_4}, Case{"BtnSceneF", SceneType::SCENE_5}}) {
        SCOPED_TRACE(c.button);
        MapView& map = OpenMap();
        // Aims at the picture inside the button, not at the centre of the button's own node.
        Tap(ScreenCentre(Part(map, std::string("ScrollView/Area/") + c.button + "/Image")));
        // No frames are awaited: the current scene type changes with the tap, before the place has
        // loaded.
        EXPECT_EQ(Controller().CurrentSceneType(), c.scene);
    }
    MapView& map = OpenMap();
    Tap(ScreenCentre(Part(map, "BtnBack")));
    EXPECT_EQ(Controller().CurrentSceneType(), SceneType::MAIN_VIEW);
}

TEST_F(TownMap, ResetLetGoAfterHalfASecondEmptiesInAQuarterWipesNothingAndIgnoresAPressMeanwhile) {
    MapView& map = OpenMap();
    FillTown();
    engine::Node* reset = Part(map, "BtnReset");
    Hold(reset);
    Seconds(0.5);
    // The ring fills evenly within one second, so half a second gives half a ring.
    EXPECT_NEAR(Fill(map), 0.5f, 0.05f);
    EXPECT_NEAR(reset->LocalScale().x, MapView::BTN_RESET_MAX_SCALE, 0.001f) << "grown in a quarter second";
    Release(reset);
    // Three frames are too few to empty the ring, so the next press falls while it is still
    // draining.
    Frames(3);
    Hold(reset);
    EXPECT_FALSE(map.IsInBtnResetArea()) << "a press while it empties is ignored";
    Release(reset);
    int frames = RunUntil([&] { return Fill(map) <= 0.0f; }, 60);
    // The five added frames stand for those that passed between the release and the start of the
    // count. Ten counted frames make 15 / 60 = 0.25 seconds; the tolerance admits 12 to 18 in
    // total, and a timeout falls below it.
    EXPECT_NEAR((frames + 5) * FRAME, 0.25, 0.05);
    // The counter still has the value from FillTown, so the short hold reset nothing.
    EXPECT_EQ(SceneModel::Instance().maxItemIndex, 4321u);
    EXPECT_FALSE(SceneModel::Instance().mapsData.empty());
    Seconds(0.5);
    EXPECT_NEAR(reset->LocalScale().x, MapView::BTN_RESET_MIN_SCALE, 0.001f);
}

TEST_F(TownMap, ResetHeldUntilFullWipesTheTownOnceFlashesAndItsReleaseDoesNothingMore) {
    MapView& map = OpenMap();
    FillTown();
    engine::Node* reset = Part(map, "BtnReset");
    engine::Node* flash = Part(map, "Mask");
    EXPECT_FALSE(flash->ActiveSelf());
    Hold(reset);
    Seconds(0.9);
    EXPECT_FALSE(TownIsWiped()) << "not before the ring is full";
    int frames = RunUntil(TownIsWiped, 30);
    // The 0.9 seconds already held are 54 frames; six more make 60, which is one second.
    EXPECT_NEAR((frames + 54) * FRAME, 1.0, 0.05) << "a second from an empty ring";
    EXPECT_TRUE(flash->ActiveSelf());
    SceneModel::Instance().maxItemIndex = 5000;  // what the child makes next must stay
    // The finger stays down for another half second after the wipe, then lifts, and three more
    // seconds pass. A second wipe at any of these moments would set the counter back from 5000.
    Seconds(0.5);
    Release(reset);
    Seconds(3.0);
    EXPECT_EQ(SceneModel::Instance().maxItemIndex, 5000u) << "wiped once";
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(map), 0.0f);
    EXPECT_FLOAT_EQ(Part(map, "BtnReset/Icon")->LocalRotation(), 0.0f);
}

TEST_F(TownMap, TheLampSwitchedTwiceIsAsItWasAndIsRememberedBetweenVisits) {
    MapView& map = OpenMap();
    SaveManager& saves = SaveManager::Instance();
    // The test does not assume how the lamp was saved; it compares everything with this first
    // state.
    bool before = saves.IsMapViewLampOpen();
    engine::Node* lamp = Part(map, "ScrollView/Area/BtnLight");
    engine::Node* glow = Part(map, "ScrollView/Area/BtnLight/Image");
    EXPECT_EQ(glow->ActiveSelf(), before);
    Tap(ScreenCentre(lamp));
    EXPECT_EQ(saves.IsMapViewLampOpen(), !before);
    EXPECT_EQ(glow->ActiveSelf(), !before);

    Controller().ChangeScene(SceneType::MAIN_VIEW);
    MapView& again = OpenMap();
    // The earlier node belonged to the map that was left, so the glow is looked up again in the
    // new one.
    glow = Part(again, "ScrollView/Area/BtnLight/Image");
    EXPECT_EQ(glow->ActiveSelf(), !before) << "remembered";
    // The second tap also puts the saved setting back as the test found it.
    Tap(ScreenCentre(Part(again, "ScrollView/Area/BtnLight")));
    EXPECT_EQ(saves.IsMapViewLampOpen(), before);
    EXPECT_EQ(glow->ActiveSelf(), before);
}

TEST_F(TownMap, ALaneNeverGetsAFourthCarAndANewCarDrivesTheWholeLane) {
    MapView& map = OpenMap();
    auto* traffic = Part(map, "ScrollView/Area/Cars")->GetComponent<MapViewCarManager>();
    ASSERT_NE(traffic, nullptr);
    engine::Node* top = Part(map, "ScrollView/Area/Cars/Top");
    size_t most = 0;
    bool sawNewCar = false;
    // The handle becomes empty when its car is destroyed, which the test uses to learn that the
    // car has left; a plain pointer would dangle.
    engine::Handle<MapViewCar> watched;
    float watchedFurthest = 0.0f;
    // 3 * 60 * 60 = 10800 frames, three minutes of traffic.
    for (int frame = 0; frame < 3 * 60 * 60; ++frame) {
        Frames(1);
        ASSERT_LE(traffic->TopCount(), 3u);
        ASSERT_LE(traffic->BottomCount(), 3u);
        most = std::max({most, traffic->TopCount(), traffic->BottomCount()});
        for (engine::Node* car : top->Children()) {
            auto* driver = car->GetComponent<MapViewCar>();
            // A car still short of MIN_X has only just come in. Only such a car can prove that the
            // whole lane is driven, and only the first one is followed.
            if (!sawNewCar && driver && driver->X() < MapViewCar::MIN_X) {
                watched.Reset(driver);
                sawNewCar = true;
            }
        }
        // Kept outside the car, so its furthest point is still known after the car is gone.
        if (watched) watchedFurthest = std::max(watchedFurthest, watched->X());
    }
    EXPECT_TRUE(sawNewCar) << "new cars come in at the lane's start";
    // At least two cars must share a lane at some time, or the limit of three would hardly have
    // been tried.
    EXPECT_GE(most, 2u);
    EXPECT_FALSE(watched) << "it has left";
    // The position is sampled between frames, so the last one seen may lie a little short of
    // MAX_X.
    EXPECT_GT(watchedFurthest, MapViewCar::MAX_X - 5.0f) << "it drove to the far end before it left";
}

TEST_F(TownMap, TheCableCarWaitsTwoToFourSecondsAtEachStationWithItsCabinHangingBelowTheArm) {
    MapView& map = OpenMap();
    engine::Node* car = Part(map, "ScrollView/Area/CableCar");
    auto* cable = car->GetComponent<MapViewCableCar>();
    ASSERT_NE(cable, nullptr);
    engine::Node* point = Part(map, "ScrollView/Area/CableCar/Pole1/Pole2/Point");
    engine::Node* cabin = Part(map, "ScrollView/Area/CableCar/Body");
    int waits = 0;
    // Starts as false, so a wait already under way in the first frame is timed from there.
    bool wasWaiting = false;
    double waitedFrom = 0;
    // Ends after two finished waits, or after two minutes if they do not come.
    for (int frame = 0; frame < 2 * 60 * 60 && waits < 2; ++frame) {
        Frames(1);
        // The cabin is a direct child of the car, so its local position is in the car's space. The
        // arm's tip is nested two poles deep and is brought into the same space by way of the
        // world before the two are compared.
        glm::vec2 end = car->InverseTransformPoint(point->TransformPoint({0, 0}));
        glm::vec3 hung = cabin->LocalPosition();
        ASSERT_NEAR(hung.x, end.x, 0.01f);
        ASSERT_NEAR(hung.y, end.y - MapViewCableCar::BODY_HANG, 0.01f);
        double now = frame * FRAME;
        // The wait has begun in this frame. The comparison below is exact on purpose: the car must
        // stop right on a station and not merely near it.
        if (cable->IsWaiting() && !wasWaiting) {
            waitedFrom = now;
            float x = cable->X();
            EXPECT_TRUE(x == MapViewCableCar::MIN_X || x == MapViewCableCar::MAX_X) << x;
        }
        if (!cable->IsWaiting() && wasWaiting) {
            ++waits;
            // Both the start and the end of a wait are noticed only at whole frames, hence two
            // frames of slack on either side.
            EXPECT_GE(now - waitedFrom, 2.0 - 2 * FRAME);
            EXPECT_LE(now - waitedFrom, 4.0 + 2 * FRAME);
        }
        wasWaiting = cable->IsWaiting();
    }
    EXPECT_EQ(waits, 2) << "it has been to both stations";
}

TEST_F(TownMap, ACloudThatLeavesAtTheLeftComesBackAtTheRightAtANewHeightAndPace) {
    MapView& map = OpenMap();
    Frames(1);
    MapViewClound* cloud = nullptr;
    for (engine::Node* node : Part(map, "ScrollView/Area/Air")->Children()) {
        auto* c = node->GetComponent<MapViewClound>();
        // Picks the cloud furthest to the left, which has the shortest way to the edge.
        if (c && (!cloud || c->X() < cloud->X())) cloud = c;
    }
    ASSERT_NE(cloud, nullptr);
    // Shows in the loop that the same cloud is moved back and not destroyed and replaced.
    engine::Handle<MapViewClound> held(cloud);
    float lastX = cloud->X();
    float lastY = cloud->Y();
    bool cameBack = false;
    for (int frame = 0; frame < 3000 && !cameBack; ++frame) {
        // Long frames of a tenth of a second make 3000 of them cover 300 seconds, which would take
        // 18000 frames at the usual pace.
        app->Frame(0.1);
        ASSERT_TRUE(held);
        // Clouds drift to the left, so a growing X can only be the jump back to the right.
        if (held->X() > lastX) {
            cameBack = true;
            // Exact, as the cloud has not yet moved on from its new start in the frame it returns.
            EXPECT_FLOAT_EQ(held->X(), MapViewClound::MAX_X);
            EXPECT_NE(held->Y(), lastY);
            EXPECT_GE(held->Y(), MapViewClound::MIN_Y);
            EXPECT_LE(held->Y(), MapViewClound::MAX_Y);
            EXPECT_GE(held->Speed(), MapViewClound::MIN_SPEED);
            EXPECT_LE(held->Speed(), MapViewClound::MAX_SPEED);
        }
        lastX = held->X();
        lastY = held->Y();
    }
    EXPECT_TRUE(cameBack);
}

namespace {

struct TownMapShapes : TownMapFixture, ::testing::WithParamInterface<glm::ivec2> {
    TownMapShapes() : TownMapFixture(GetParam()) {}
};

}  // namespace

TEST_P(TownMapShapes, TheFirstViewShowsEveryStoreyAndThePark) {
    MapView& map = OpenMap();
    glm::vec2 screen(GetParam());
    for (const char* place : {"BtnSceneA", "BtnSceneB", "BtnSceneC", "BtnSceneD", "BtnSceneE", "BtnSceneF"}) {
        SCOPED_TRACE(place);
        engine::UIBox box = ScreenBox(Part(map, std::string("ScrollView/Area/") + place + "/Image"));
        EXPECT_GT(box.Size().x * box.Size().y, 0.0f);
        glm::vec2 centre = box.Centre();
        // For each place the centre of its picture must lie on the screen, which is all that is
        // asked of the park.
        EXPECT_TRUE(centre.x > 0 && centre.x < screen.x && centre.y > 0 && centre.y < screen.y);
        // The park may run on past an edge; each storey of the hospital is seen whole.
        bool storey = std::string(place) != "BtnSceneA";
        EXPECT_TRUE(!storey || (box.min.x >= 0 && box.max.x <= screen.x));
    }
    engine::UIBox area = ScreenBox(Part(map, "ScrollView/Area"));
    EXPECT_NEAR(area.Size().y, screen.y, 1.0f) << "the map fills the screen's height";
    // Pictures of both ends and the middle, by day and by night, to look at.
    for (int hour : {12, 21}) {
        // The first round uses the map already open at noon. It is left at the end of that round,
        // so the night round opens a new one and the first reference is not used again.
        MapView& shown = hour == 12 ? map : OpenMap(hour);
        for (float x : {0.0f, 0.5f, 1.0f}) {
            shown.ScrollRect()->SetHorizontalNormalizedPosition(x);
            // Lets the new scroll position reach the layout before the picture is taken.
            Frames(2);
            engine::Image shot = app->Shot();
            // An empty shot is skipped, not failed. The last number in the name is twice the
            // scroll position: 0 for the left end, 1 for the middle and 2 for the right end.
            if (!shot.Empty())
                engine::SavePng(shot, ::testing::TempDir() + "townmap_" + std::to_string(GetParam().x) + "x" +
                                          std::to_string(GetParam().y) + "_" + std::to_string(hour) + "h_" +
                                          std::to_string(static_cast<int>(x * 2)) + ".png");
        }
        Controller().ChangeScene(SceneType::MAIN_VIEW);
    }
}

INSTANTIATE_TEST_SUITE_P(TownMap, TownMapShapes,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1600, 720}));
