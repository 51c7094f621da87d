#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "host/extra_button.h"
#include "host/privacy_panel.h"
#include "host_fixture.h"
#include "scene/screens_fixture.h"

namespace {

/// The real title screen with the host buttons put on its node for them, as the title wires them.
struct TitleButtons : ScreensFixture, ::testing::WithParamInterface<glm::ivec2> {
    std::vector<std::string> calls;

    TitleButtons() : ScreensFixture(GetParam()) {
        AdManager::settings = AdSettings::FromBuild();
        Host::Install(std::make_unique<RecordingHost>(&calls));
    }
    ~TitleButtons() override { Host::Install(nullptr); }
};

}  // namespace

TEST_P(TitleButtons, TheChannelsButtonsShowInTheTitlesTopRightCornerAndReachTheHost) {
    StartGame();
    ASSERT_TRUE(Settle());
    MainView* title = Controller().GetMainView();
    // The title wears its buttons by itself; asking again hands back the same ones.
    ExtraButton* buttons = ExtraButton::Attach(title->GetChild("HostButtons"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"JudgeChannel"});
    AdManager::Answer("SetPlatform", "HUAWEI");
    Frames(30);
    glm::vec2 size = GetParam();
    for (engine::Node* button : {buttons->PrivacyBtn(), buttons->QuitBtn()}) {
        engine::UIBox box = ScreenBox(button);
        EXPECT_GT(box.min.x, size.x / 2.0f) << button->Name() << " keeps to the right";
        EXPECT_LE(box.max.x, size.x) << button->Name();
        EXPECT_LE(box.max.y, size.y) << button->Name();
        EXPECT_GT(box.min.y, size.y - 120.0f) << button->Name() << " keeps to the top";
    }
    EXPECT_FALSE(buttons->MoreGameBtn()->ActiveSelf());
    EXPECT_FALSE(buttons->AddIconBtn()->ActiveSelf());
    engine::SavePng(app->Shot(), testing::TempDir() + "title_host_" + std::to_string(GetParam().x) + ".png");
    Tap(ScreenCentre(buttons->PrivacyBtn()));
    Tap(ScreenCentre(buttons->QuitBtn()));
    EXPECT_EQ(calls, (std::vector<std::string>{"JudgeChannel", "Hide", "QuitGame"}));
    // What the desktop shows for the privacy button, over the title.
    PrivacyPanel::Open();
    Seconds(0.4);
    engine::SavePng(app->Shot(), testing::TempDir() + "title_privacy_" + std::to_string(GetParam().x) + ".png");
    // The title goes with its buttons; a late answer skips them.
    Controller().ChangeScene(SceneType::MAP_VIEW);
    ASSERT_TRUE(Settle());
    AdManager::Answer("SetPlatform", "OPPO");
    Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Host, TitleButtons,
                         ::testing::Values(glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1600, 720}));
