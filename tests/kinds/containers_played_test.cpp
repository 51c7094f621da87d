#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "items/base_item.h"
#include "playtest/driver.h"
#include "scene/play/scene.h"

// The cupboards, the sliding-door wardrobe and the suitcase in their places, under a real finger through the whole
// game; a second game on the same data folder finds them as they were left. Set MENDWELL_PICTURES to a folder to keep
// a picture of each in each state.
namespace {

using json = nlohmann::ordered_json;

constexpr int DOOR_FRAMES = 90;  // longer than any door animation or slide
// Where the camera looks, in world units: at each of them in its place.
constexpr const char* CABINET_VIEW = "12.6";
constexpr const char* SCRUB_CUPBOARD_VIEW = "13.1";
constexpr const char* SUITCASE_VIEW = "44.2";
constexpr const char* WARDROBE_VIEW = "22.9";
constexpr int SETTLE_FRAMES = 90;
constexpr int TAP_FRAMES = 6;  // a child's quick tap, well under the time that makes a touch a drag
constexpr float SUITCASE_TAP_ACROSS = 0.2f, SUITCASE_TAP_UP = 0.3f;  // fractions of its touch box
// What the places put in them, each with a touch box of its own.
const std::vector<std::string> CABINET_CONTENTS{"glass_thermometer", "plaster_tin"};  // the syringe is taken out
const std::vector<std::string> SCRUB_CUPBOARD_CONTENTS{"scrub_cap_blue", "scrub_cap_flower", "surgical_mask"};
const std::vector<std::string> WARDROBE_CONTENTS{"baby_food", "sippy_cup"};
constexpr float DOOR_MIDDLE_HEIGHT = 1.6f;                // world units above the wardrobe's foot
constexpr const char* FLOOR_BESIDE_CABINET = "11.0,0.4";  // world units, clear floor left of the clinic's cabinet

class ContainersPlayed : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("mendwell_containers_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }

    /// A game on the test's data folder, at screen `scene` looking at `cameraX` (world units); a game already running
    /// is ended first, as after a restart.
    void Start(int scene, const char* cameraX) {
        game.reset();
        playtest::DriverOptions options;
        options.dataFolder = folder.string();
        game = std::make_unique<playtest::Driver>(options);
        Run("scene " + std::to_string(scene));
        Run("camera " + std::string(cameraX));
    }
    json Run(const std::string& line) {
        auto answer = game->Run(line);
        EXPECT_FALSE(answer && answer->contains("error")) << line << ": " << answer->dump();
        return answer ? *answer : json();
    }
    /// The item as the game reports it, the first of that id; null when there is none.
    json Item(const std::string& id) {
        json answer = Run("items");
        for (const json& item : answer["items"])
            if (item["id"] == id) return item;
        return nullptr;
    }
    /// Each of the named items hangs on the holder and can be touched exactly when the game reports a live touch box.
    void ExpectContentsReachable(const json& holder, bool reachable, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            json item = Item(id);
            EXPECT_EQ(item["parent"], holder["index"]) << id;
            EXPECT_EQ(!item["box"].is_null(), reachable) << id << " in " << holder["id"];
        }
    }
    /// Near the suitcase's left end, for a few frames: long enough for it to begin sliding under the finger, which a
    /// tap must not leave it moved by.
    void TapSuitcase() {
        json box = Item("suitcase")["box"];
        float left = box[0].get<float>(), bottom = box[1].get<float>();
        float right = box[2].get<float>(), top = box[3].get<float>();
        QuickTap(glm::vec2(left + (right - left) * SUITCASE_TAP_ACROSS, bottom + (top - bottom) * SUITCASE_TAP_UP),
                 TAP_FRAMES);
    }
    /// A finger down and up again after `frames` frames, as a quick child taps.
    void QuickTap(glm::vec2 at, int frames = 0) {
        game->Finger("down", 0, at);
        game->Frames(frames);
        game->Finger("up", 0, at);
    }
    void Picture(const std::string& name) {
        if (const char* pictures = std::getenv("MENDWELL_PICTURES"))
            Run("shot " + std::string(pictures) + "/" + name + ".png");
    }
    /// Ends the game as a child does: the window loses focus, so that everything is written, then it is gone.
    void Leave() {
        Run("blur");
        game.reset();
    }

    std::filesystem::path folder;
    std::unique_ptr<playtest::Driver> game;
};

float Width(const json& item) {
    return item["box"][2].get<float>() - item["box"][0].get<float>();
}
float Height(const json& item) {
    return item["box"][3].get<float>() - item["box"][1].get<float>();
}

}  // namespace

TEST_F(ContainersPlayed, TheMedicineCabinetOpensOnATapAndItsContentsWakeOnlyOnceTheDoorHasSwung) {
    Start(2, CABINET_VIEW);
    json cabinet = Item("medicine_cabinet");
    ASSERT_FALSE(cabinet.is_null());
    ASSERT_EQ(cabinet["kind"], "ContainerItem");
    EXPECT_FALSE(cabinet["record"].contains("33"));
    ExpectContentsReachable(cabinet, false, CABINET_CONTENTS);
    json closedBox = cabinet["box"];
    Picture("medicine_cabinet_closed");
    Run("drag glass_thermometer " + std::string(FLOOR_BESIDE_CABINET));
    EXPECT_EQ(Item("glass_thermometer")["parent"], cabinet["index"]) << "taken out through a closed door";

    glm::vec2 door = game->PlaceToWorld("medicine_cabinet");
    QuickTap(door);
    QuickTap(door);  // while the door swings: ignored
    EXPECT_FALSE(Item("medicine_cabinet")["record"].contains("33")) << "the state changes only when the door stops";
    game->Frames(DOOR_FRAMES);
    cabinet = Item("medicine_cabinet");
    EXPECT_EQ(cabinet["record"]["33"], 1);
    EXPECT_NE(cabinet["box"], closedBox) << "the open door is the touch box";
    ExpectContentsReachable(cabinet, true, CABINET_CONTENTS);
    Picture("medicine_cabinet_open");
    Run("drag syringe " + std::string(FLOOR_BESIDE_CABINET));
    EXPECT_NE(Item("syringe")["parent"], cabinet["index"]) << "an open cabinet's contents can be taken";

    Leave();
    Start(2, CABINET_VIEW);
    cabinet = Item("medicine_cabinet");
    EXPECT_EQ(cabinet["record"]["33"], 1);
    ExpectContentsReachable(cabinet, true, CABINET_CONTENTS);

    Run("tap medicine_cabinet");
    game->Frames(DOOR_FRAMES);
    cabinet = Item("medicine_cabinet");
    EXPECT_FALSE(cabinet["record"].contains("33"));
    EXPECT_EQ(cabinet["box"], closedBox);
    ExpectContentsReachable(cabinet, false, CABINET_CONTENTS);
    Leave();
    Start(2, CABINET_VIEW);
    ExpectContentsReachable(Item("medicine_cabinet"), false, CABINET_CONTENTS);
}

TEST_F(ContainersPlayed, AShutHolderThatCannotTakeAnItemLeavesItTouchable) {
    struct Case {
        int scene;
        const char* view;
        const char* holder;
    } cases[] = {
        {2, CABINET_VIEW, "medicine_cabinet"}, {3, SUITCASE_VIEW, "suitcase"}, {4, WARDROBE_VIEW, "sliding_cabinet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        Start(c.scene, c.view);
        json holder = Item(c.holder);
        // Something that already lies on another shelf or in a hand, which the holder's own shelf cannot take as well.
        json elsewhere, all = Run("items");
        for (const json& item : all["items"])
            if (item["parent"] != 0 && item["parent"] != holder["index"] && !item["box"].is_null()) {
                elsewhere = item;
                break;
            }
        ASSERT_FALSE(elsewhere.is_null());
        BaseItem* shut = Scene::Get().GetItemById(c.holder);
        BaseItem* taken = Scene::Get().GetItem(elsewhere["index"].get<uint32_t>());
        ASSERT_TRUE(shut && taken);
        EXPECT_FALSE(shut->AttachItem(taken, DepthType::Front, BaseItem::AttachType::Place, false));
        json after = Item(elsewhere["id"].get<std::string>());
        EXPECT_EQ(after["parent"], elsewhere["parent"]);
        EXPECT_FALSE(after["box"].is_null()) << elsewhere["id"] << " can still be picked up where it lies";
        Leave();
    }
}

TEST_F(ContainersPlayed, TheScrubRoomCupboardOpensBothDoorsAndStaysOpenAfterARestart) {
    Start(3, SCRUB_CUPBOARD_VIEW);
    json cupboard = Item("scrub_cabinet");
    ASSERT_EQ(cupboard["kind"], "DoubleDoorCabinetItem");
    ExpectContentsReachable(cupboard, false, SCRUB_CUPBOARD_CONTENTS);
    float shutLeftDoor = cupboard["box"][0].get<float>();
    Picture("scrub_cabinet_closed");

    Run("tap scrub_cabinet");
    game->Frames(DOOR_FRAMES);
    cupboard = Item("scrub_cabinet");
    EXPECT_EQ(cupboard["record"]["33"], 1);
    EXPECT_LT(cupboard["box"][0].get<float>(), shutLeftDoor) << "the left door's box swings out with it";
    ExpectContentsReachable(cupboard, true, SCRUB_CUPBOARD_CONTENTS);
    Picture("scrub_cabinet_open");

    Leave();
    Start(3, SCRUB_CUPBOARD_VIEW);
    cupboard = Item("scrub_cabinet");
    EXPECT_EQ(cupboard["record"]["33"], 1);
    ExpectContentsReachable(cupboard, true, SCRUB_CUPBOARD_CONTENTS);
}

TEST_F(ContainersPlayed, TheSuitcaseOpensAndShutsOnATapAndStaysOpenAfterARestart) {
    Start(3, SUITCASE_VIEW);
    json suitcase = Item("suitcase");
    ASSERT_FALSE(suitcase.is_null());
    ASSERT_EQ(suitcase["kind"], "SuitcaseItem");
    EXPECT_EQ(suitcase["record"]["33"], 0);
    json shut = suitcase;
    Picture("suitcase_closed");

    TapSuitcase();
    game->Frames(SETTLE_FRAMES);
    suitcase = Item("suitcase");
    EXPECT_EQ(suitcase["record"]["33"], 1);
    EXPECT_GT(Height(suitcase), Height(shut)) << "the open lid stands higher";
    EXPECT_NEAR(suitcase["x"].get<float>(), shut["x"].get<float>(), 1e-4f) << "opened, it stays where it stood";
    EXPECT_NEAR(suitcase["y"].get<float>(), shut["y"].get<float>(), 1e-4f);
    Picture("suitcase_open");

    Leave();
    Start(3, SUITCASE_VIEW);
    suitcase = Item("suitcase");
    EXPECT_EQ(suitcase["record"]["33"], 1);
    EXPECT_EQ(game->Run("node suitcase/Open")->value("active", false), true);
    for (int tap = 0; tap < 3; ++tap) {
        TapSuitcase();
        game->Frames(SETTLE_FRAMES);  // a tapped suitcase is set down again where it fits, and takes no tap meanwhile
    }
    suitcase = Item("suitcase");
    EXPECT_EQ(suitcase["record"]["33"], 0);
    EXPECT_NEAR(Width(suitcase), Width(shut), 1e-4f) << "opened and shut twice, it has the shape it was built with";
    EXPECT_NEAR(suitcase["x"].get<float>(), shut["x"].get<float>(), 1e-4f) << "and it still stands where it stood";
    EXPECT_NEAR(Height(suitcase), Height(shut), 1e-4f);
}

TEST_F(ContainersPlayed, TheWardrobeOpensWhenBothDoorsSlideToOneSide) {
    Start(4, WARDROBE_VIEW);
    json wardrobe = Item("sliding_cabinet");
    ASSERT_FALSE(wardrobe.is_null());
    ASSERT_EQ(wardrobe["kind"], "PushPullCabinetItem");
    EXPECT_EQ(wardrobe["record"]["59"], 0);
    EXPECT_EQ(wardrobe["record"]["60"], 1);
    ExpectContentsReachable(wardrobe, false, WARDROBE_CONTENTS);
    Picture("sliding_cabinet_closed");

    // The left door's middle, a door's height above the wardrobe's foot.
    glm::vec2 leftDoor = game->PlaceToWorld("sliding_cabinet/Front/LeftDoor") + glm::vec2(0.0f, DOOR_MIDDLE_HEIGHT);
    QuickTap(leftDoor);
    wardrobe = Item("sliding_cabinet");
    EXPECT_EQ(wardrobe["record"]["59"], 1) << "the door's state changes as it starts to slide";
    ExpectContentsReachable(wardrobe, true, WARDROBE_CONTENTS);
    game->Frames(DOOR_FRAMES);
    Picture("sliding_cabinet_open");
    float rightDoorX = game->PlaceToWorld("sliding_cabinet/Front/RightDoor").x;
    EXPECT_NEAR(game->PlaceToWorld("sliding_cabinet/Front/LeftDoor").x, rightDoorX, 1e-4f);

    Leave();
    Start(4, WARDROBE_VIEW);
    wardrobe = Item("sliding_cabinet");
    EXPECT_EQ(wardrobe["record"]["59"], 1);
    EXPECT_EQ(wardrobe["record"]["60"], 1);
    EXPECT_NEAR(game->PlaceToWorld("sliding_cabinet/Front/LeftDoor").x, rightDoorX, 1e-4f) << "the door stays pushed";
    ExpectContentsReachable(wardrobe, true, WARDROBE_CONTENTS);

    // Both doors stand right: the tap hits the right door, in front, which slides back left and shuts the wardrobe.
    QuickTap(glm::vec2(rightDoorX, leftDoor.y));
    game->Frames(DOOR_FRAMES);
    wardrobe = Item("sliding_cabinet");
    EXPECT_EQ(wardrobe["record"]["60"], 0);
    ExpectContentsReachable(wardrobe, false, WARDROBE_CONTENTS);
    Picture("sliding_cabinet_closed_left");
}
