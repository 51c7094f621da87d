// Random fingers on the real game, the short form of the long soak that ./dev soak runs under the sanitizers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/town_audit.h"
#include "support/temp_folder.h"

namespace {

constexpr int PLACES = 6;
constexpr int FRAMES_PER_PLACE = 900;
constexpr int AUDIT_EVERY = 150;
constexpr int REPLAY_FRAMES = 1500;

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

TEST(Monkey, ASeedReplaysExactly) {
    auto play = [](unsigned long long seed) {
        test_support::TempFolder data;
        auto game = Start(data.Path().string(), seed);
        game->Run("scene 3");
        return playtest::RunMonkey(*game, {REPLAY_FRAMES, AUDIT_EVERY});
    };
    playtest::MonkeyRun first = play(11), second = play(11);
    EXPECT_EQ(first.fingerprint, second.fingerprint);
    EXPECT_EQ(first.faults, second.faults);
    EXPECT_EQ(first.sceneChanges, second.sceneChanges);
    EXPECT_EQ(first.placesVisited, second.placesVisited);
}

}  // namespace
