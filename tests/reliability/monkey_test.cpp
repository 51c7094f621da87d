// Random fingers on the real game, the short form of the long soak that ./dev soak runs under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "framework/util/trace.h"

#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/town_audit.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

constexpr int PLACES = 6;
constexpr int FRAMES_PER_PLACE = 900;
constexpr int AUDIT_EVERY = 150;
constexpr int REPLAY_FRAMES = 1500;
constexpr int REPLAY_MS = 120'000;
constexpr int BLOCKED_FRAMES = 700;  // past the ten seconds that a place may refuse touches

std::unique_ptr<playtest::Driver> Start(const std::string& folder, unsigned long long seed) {
    playtest::DriverOptions options;
    options.dataFolder = folder;
    options.resourcesFolder = MENDWELL_RESOURCES;
    options.seed = seed;
    return std::make_unique<playtest::Driver>(options);
}

void ExpectNoFaults(const playtest::MonkeyRun& run, const std::string& where) {
    EXPECT_TRUE(run.faults.empty()) << where << ": " << run.faults.size() << " faults, the first: " << run.faults[0];
}

TEST(Monkey, RandomFingersInEveryPlaceKeepTheTownWholeAndARestartReadsItBack) {
    test_support::TempFolder data;
    uint64_t saved = 0;
    {
        auto game = Start(data.Path().string(), 7);
        for (int place = 1; place <= PLACES; ++place) {
            ASSERT_TRUE(game->Run("scene " + std::to_string(place))->value("ok", false)) << "place " << place;
            auto run = playtest::RunMonkey(*game, {FRAMES_PER_PLACE, AUDIT_EVERY});
            ExpectNoFaults(run, "place " + std::to_string(place));
            EXPECT_GT(run.charactersSeen, 0u);
        }
        ASSERT_TRUE(game->Run("scene 20")->value("ok", false));
        playtest::TownAudit audit;
        EXPECT_TRUE(audit.Check().empty());
        saved = audit.Fingerprint();
    }
    auto again = Start(data.Path().string(), 8);
    ASSERT_TRUE(again->Run("scene 20")->value("ok", false));
    playtest::TownAudit audit;
    EXPECT_TRUE(audit.Check().empty());
    EXPECT_EQ(audit.Fingerprint(), saved) << "the town read back is not the town that was saved";
}

// What goes wrong unseen by the child's eye is told all the same: a line the game logged without printing it, and
// a place that refuses touches, through its items or through the cover that a vehicle's ride lays over its buttons.
TEST(Monkey, TellsALineLoggedUnprintedAndAPlaceLeftRefusingTouches) {
    auto block = [](const char* event) {
        return [event] { GlobalEventSystem::Fire(BaseEvent(event, EventValue(false))); };
    };
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* told;
    } cases[] = {
        {"a line logged unprinted", [] { Trace::LogError("the kettle has no spout"); }, "the kettle has no spout"},
        {"the items refuse touches", block(GameEvent::CAN_TOUCH_SCENE), "refused every touch"},
        {"the buttons stay covered", block(GameEvent::CAN_TOUCH_UI), "refused every touch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder data;
        auto game = Start(data.Path().string(), 5);
        ASSERT_TRUE(game->Run("scene 1")->value("ok", false));
        c.spoil();
        playtest::MonkeyPlan plan;
        plan.frames = BLOCKED_FRAMES;
        plan.changeScreens = false;
        auto run = playtest::RunMonkey(*game, plan);
        EXPECT_TRUE(std::any_of(run.faults.begin(), run.faults.end(), [&](const std::string& fault) {
            return fault.find(c.told) != std::string::npos;
        })) << (run.faults.empty() ? "no fault told" : run.faults[0]);
    }
}

// A seed is replayed as a failing one would be: by the playtest driver, afresh, with the same seed.
TEST(Monkey, ASeedReplaysExactly) {
    test_support::TempFolder folder;
    std::string script = (folder.Path() / "monkey.txt").string();
    std::ofstream(script) << "scene 3\nmonkey " << REPLAY_FRAMES << " " << AUDIT_EVERY << "\n";
    auto play = [&] {
        test_support::ChildProcess playtest({MENDWELL_PLAYTEST, "--seed", "11", script});
        std::string answer;  // the monkey's, the last; the place's load time before it is the machine's
        for (std::string line; !(line = playtest.ReadLine(REPLAY_MS)).empty();) answer = line;
        EXPECT_EQ(playtest.Wait(), 0) << answer;
        return answer;
    };
    std::string first = play();
    EXPECT_NE(first.find("fingerprint"), std::string::npos) << first;
    EXPECT_EQ(play(), first);
}

}  // namespace
