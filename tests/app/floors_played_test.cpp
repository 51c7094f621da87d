#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../scene/screens_fixture.h"
#include "engine/render/image.h"
#include "scene/controller/game_startup.h"
#include "scene/screens/game_view.h"

// The clinics and the surgery floor as the real play scene builds them on a first visit, from the baked tables and
// templates: every placeholder becomes a live item, and nothing about an item is logged as missing or misconfigured.
// Set MENDWELL_PICTURES to a folder to keep the first view of each floor.
namespace {

constexpr size_t LEAST_ITEMS = 40;
constexpr const char* ITEM_FAULT_MARKERS[] = {"物件", "ID为"};  // how the play scene words a fault of an item

struct FloorsPlayed : ScreensFixture, testing::WithParamInterface<SceneType> {};

}  // namespace

TEST_P(FloorsPlayed, AFirstVisitBuildsEveryItemOfTheFloorWithoutAFault) {
    StartGame(GameStartup());
    ASSERT_TRUE(Settle());
    engine::Log::TakeProblems();
    Controller().ChangeScene(GetParam());
    ASSERT_GE(RunUntil([&] { return Controller().GetGameView() && Controller().GetGameView()->IsInitComplete(); }), 0);
    if (LoadingView* curtain = Controller().GetLoadingView()) curtain->CloseView();
    ASSERT_TRUE(Settle());
    EXPECT_GE(Scene::Get().Items().size(), LEAST_ITEMS);
    for (const auto& problem : engine::Log::TakeProblems())
        for (const char* marker : ITEM_FAULT_MARKERS)
            EXPECT_EQ(problem.message.find(marker), std::string::npos) << problem.message;
    if (const char* folder = std::getenv("MENDWELL_PICTURES"))
        engine::SavePng(app->Shot(),
                        std::string(folder) + "/map" + std::to_string(static_cast<int>(GetParam())) + "_played.png");
}

INSTANTIATE_TEST_SUITE_P(ClinicsAndSurgery, FloorsPlayed, testing::Values(SceneType::SCENE_2, SceneType::SCENE_3),
                         [](const testing::TestParamInfo<SceneType>& param) {
                             return "Map" + std::to_string(static_cast<int>(param.param));
                         });
