/*
 * Builds each host panel at three screen shapes, lets it run for a while, checks that its buttons
 * can be reached and saves a picture of it. Reachable is judged from the laid-out screen bounds
 * and from a raycast at their centre, so a button covered by something else fails as well as one
 * that is too small or off the screen. Nothing compares the pictures with a reference.
 */
#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/render/image.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "host/check_touch.h"
#include "host/extra_button.h"
#include "host/host_canvas.h"
#include "host/privacy_panel.h"
#include "host/start_scene.h"
#include "host/tip.h"
#include "host_fixture.h"

namespace {

/// Each panel at 4:3, 16:9 and 20:9, pictured into the test's folder, with every button inside the screen and
/// large enough for a finger.
struct HostDrawn : HostFixture, ::testing::WithParamInterface<glm::ivec2> {
    static constexpr float FINGER = 50.0f;  // canvas pixels

    HostDrawn() : HostFixture(GetParam()) {}

    void Picture(const std::string& name) {
        ASSERT_NE(app->GetGraphics(), nullptr);
        // The width alone keeps the three sizes apart, as all are 720 high: the reward panel at
        // 960 by 720 becomes host_reward_960.png.
        std::string path = testing::TempDir() + "host_" + name + "_" + std::to_string(GetParam().x) + ".png";
        EXPECT_TRUE(engine::SavePng(app->Shot(), path)) << path;
    }
    void ExpectReachable(const engine::Node* button) {
        // A failed ASSERT leaves only this helper, so the calling test goes on to its next button
        // and its picture.
        ASSERT_NE(button, nullptr);
        std::optional<engine::UILayout> layout = engine::LayoutOf(button);
        ASSERT_TRUE(layout);
        engine::UIBox box = layout->ScreenBounds();
        glm::vec2 screen = glm::vec2(GetParam());
        EXPECT_GE(box.min.x, 0.0f) << button->Name();
        EXPECT_GE(box.min.y, 0.0f) << button->Name();
        EXPECT_LE(box.max.x, screen.x) << button->Name();
        EXPECT_LE(box.max.y, screen.y) << button->Name();
        EXPECT_GE(box.Size().x, FINGER) << button->Name();
        EXPECT_GE(box.Size().y, FINGER) << button->Name();
        // The button is what a finger on its middle reaches.
        std::vector<engine::Node*> hits = engine::UISystem::Get()->GetRaycastObjects(box.Centre());
        ASSERT_FALSE(hits.empty()) << button->Name();
        // A child of the button, such as its label, may be the front hit and still counts.
        EXPECT_TRUE(hits.front() == button || hits.front()->IsDescendantOf(button)) << button->Name();
    }
};

}  // namespace

TEST_P(HostDrawn, StartNotice) {
    AdManager::settings.Owner = "著作权人：小小医院工作室";
    AdManager::settings.License = "软著登记号：2025SR0000000";
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::UICanvas>();
    engine::Node* notice = HostCanvas::Copy(StartScene::NOTICE_PATH, canvas);
    ASSERT_NE(notice, nullptr);
    for (const char* line : {"splansh/著作权人", "splansh/登记号"})
        notice->Find(line)->GetComponent<engine::UIText>()->text =
            std::string(line) == "splansh/著作权人" ? AdManager::settings.Owner : AdManager::settings.License;
    Frames(1);
    Picture("start_notice");
}

TEST_P(HostDrawn, PrivacyPanelBothWays) {
    AdManager::settings.Company = "小小医院工作室";
    AdManager::settings.Email = "客服邮箱：help@ward.example";
    PrivacyPanel* view = PrivacyPanel::Open();
    ASSERT_NE(view, nullptr);
    Seconds(0.4);
    ExpectReachable(view->GetNode()->Find("Panel/Close"));
    ExpectReachable(view->GetNode()->Find("Panel/Scroll"));
    Picture("privacy_view");
    // The viewing panel goes away before the asking one is built, since the raycast looks only at
    // what lies in front.
    view->ClosePrivacy();
    Seconds(0.3);
    engine::Node* start = engine::Node::Create("Start");
    PrivacyPanel* asking = PrivacyPanel::Create(HostCanvas::Get(), start);
    asking->ShowPrivacy();
    Seconds(0.4);
    ExpectReachable(asking->GetNode()->Find("Panel/Agree"));
    ExpectReachable(asking->GetNode()->Find("Panel/DisAgree"));
    Picture("privacy_consent");
    // A finger drags the policy up to read on.
    engine::Node* window = asking->GetNode()->Find("Panel/Scroll");
    glm::vec2 from = Middle(window);
    // Down, the moves and Up must carry the same finger number to count as one drag.
    Engine().PushInput({engine::InputEvent::Type::Down, -1, from});
    // Ten steps of 30 pixels, one a frame, end 300 above the start. Up comes at that same point,
    // so the release adds no jump of its own.
    for (int i = 1; i <= 10; ++i) {
        Engine().PushInput({engine::InputEvent::Type::Move, -1, from + glm::vec2(0.0f, 30.0f * static_cast<float>(i))});
        Frames(1);
    }
    Engine().PushInput({engine::InputEvent::Type::Up, -1, from + glm::vec2(0.0f, 300.0f)});
    Seconds(1.0);
    Picture("privacy_scrolled");
}

TEST_P(HostDrawn, RewardPanel) {
    // On the fixture's Wednesday Show would open no panel and Instance would be null.
    clock->Set(SATURDAY);
    CheckTouch::Show(nullptr);
    CheckTouch* panel = CheckTouch::Instance();
    ASSERT_NE(panel, nullptr);
    engine::Node* chest = panel->GetNode()->Find("Panel/Chest");
    ExpectReachable(chest);
    // Four taps stay below the seven that it takes to earn the reward, so the picture shows the
    // bar partly filled.
    for (int i = 0; i < 4; ++i) Tap(chest);
    Frames(1);
    Picture("reward");
}

TEST_P(HostDrawn, BubbleAndHostButtons) {
    // As the title holds them: a node pinned near the top right corner.
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::UICanvas>();
    engine::Node* place = engine::Node::Create("HostButtons", canvas);
    auto* rect = place->AddComponent<engine::UIRect>();
    rect->Pin({1.0f, 1.0f});
    rect->size = {0.0f, 0.0f};
    // Measured from the pinned corner with y pointing up, so this is 220 to the left and 60 down.
    place->SetLocalPosition(glm::vec2(-220.0f, -60.0f));
    ExtraButton* buttons = ExtraButton::Attach(place);
    ASSERT_NE(buttons, nullptr);
    AdManager::Answer("SetPlatform", "OPPO");
    // The OPPO answer hides the add-icon and quit buttons. They are switched on by hand after it,
    // because switching them on earlier would be undone, and all four need to be measured.
    buttons->AddIconBtn()->SetActive(true);
    buttons->QuitBtn()->SetActive(true);
    Tip::Show("宝箱里的礼物已经放好啦！");
    // Well inside the bubble's life of about 2.2 seconds, so it is still up for the picture.
    Seconds(0.5);
    for (engine::Node* button :
         {buttons->PrivacyBtn(), buttons->MoreGameBtn(), buttons->AddIconBtn(), buttons->QuitBtn()})
        ExpectReachable(button);
    Picture("bubble_buttons");
}

// Each size becomes the fixture's parameter and so the engine's screen size.
INSTANTIATE_TEST_SUITE_P(Host, HostDrawn,
                         ::testing::Values(glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1600, 720}));
