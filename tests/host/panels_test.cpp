/*
 * Walks through the host's panels as a player would, by loading the start scene, tapping buttons
 * and letting time pass, and checks what is shown, saved and asked of the host. The game scene is
 * replaced by a counter, so a start can be followed up to the hand-over without building the game.
 * Consent is kept in SaveManager, the shield in AdManager and the date in the fixture's clock;
 * each test sets the ones it depends on before opening a panel.
 */
#include <gtest/gtest.h>

#include "data/save_manager.h"
#include "engine/http/canned_network.h"
#include "engine/http/http.h"
#include "engine/node.h"
#include "engine/render/image.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_text.h"
#include "host/ad_manager.h"
#include "host/check_touch.h"
#include "host/extra_button.h"
#include "host/health.h"
#include "host/host_canvas.h"
#include "host/my_ad_manager.h"
#include "host/privacy_panel.h"
#include "host/start_scene.h"
#include "host/tip.h"
#include "host_fixture.h"

namespace {

struct Panels : HostFixture {
    // How often the game scene was built; more than one would mean that the start scene loaded it
    // again.
    int gameBuilt = 0;

    void SetUp() override {
        // Consent is a saved value, so it is put back to not given before each test.
        SaveManager::Instance().SaveInt(Health::YIN_SI, 0);
        StartScene::Register(Engine());
        Engine().RegisterScene(Health::GAME_SCENE, [this] { ++gameBuilt; });
    }
    // A missing node counts as not shown, and so does an active one under a hidden parent.
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(Panels, TheStartSceneFillsItsNoticeRecordsConsentAndGivesWayToTheGameAfterOneFrame) {
    AdManager::settings.Owner = "著作权人：小小医院工作室";
    AdManager::settings.License = "登记号：2025SR000000";
    Engine().LoadScene(StartScene::NAME);
    Frames(1);
    ASSERT_EQ(Engine().SceneName(), StartScene::NAME);
    engine::Node* notice = engine::Node::FindInScene("Canvas/startnotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Find("splansh/著作权人")->GetComponent<engine::UIText>()->text, AdManager::settings.Owner);
    EXPECT_EQ(notice->Find("splansh/登记号")->GetComponent<engine::UIText>()->text, AdManager::settings.License);
    EXPECT_TRUE(notice->Find("splansh/适龄/12")->ActiveSelf());
    EXPECT_FALSE(notice->Find("splansh/适龄/8")->ActiveSelf());
    EXPECT_FALSE(notice->Find("splansh/适龄/16")->ActiveSelf());
    EXPECT_FALSE(Shown(engine::Node::FindInScene("Canvas/PrivacyPanel"))) << "consent is recorded without asking";
    EXPECT_EQ(engine::Node::FindInScene("Canvas/PrivacyPanel"), nullptr) << "a panel not shown is not even loaded";
    EXPECT_EQ(SaveManager::Instance().GetInt(Health::YIN_SI), 1);
    Frames(1);
    EXPECT_EQ(Engine().SceneName(), Health::GAME_SCENE);
    EXPECT_EQ(gameBuilt, 1);
    Seconds(3.0);
    EXPECT_EQ(gameBuilt, 1) << "the start scene's later call went with it";
    EXPECT_TRUE(calls.empty());
}

TEST_F(Panels, AskingForConsentOffersAgreeAndDisagree) {
    // Only a store that demands the question gets it asked: as if its answer had come before the start.
    AdManager::settings.IsOpenWorkTimeShield = true;
    Engine().LoadScene(StartScene::NAME);
    Frames(1);
    EXPECT_TRUE(Shown(engine::Node::FindInScene("Canvas/PrivacyPanel")));
    // Asking alone must record nothing; the value changes only once Agree is tapped.
    EXPECT_EQ(SaveManager::Instance().GetInt(Health::YIN_SI), 0);

    // The panel of the start scene, kept up for fingers.
    engine::Node* canvas = HostCanvas::Get();
    engine::Node* startScene = engine::Node::Create("Start", canvas);
    // Being given a start scene puts the panel in consent mode, whereas the one from Open only
    // shows the policy.
    PrivacyPanel* panel = PrivacyPanel::Create(canvas, startScene);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ConsentMode());
    panel->ShowPrivacy();
    Seconds(0.3);
    engine::Node* root = panel->GetNode();
    EXPECT_TRUE(Shown(root->Find("Panel/Agree")));
    EXPECT_TRUE(Shown(root->Find("Panel/DisAgree")));
    EXPECT_FALSE(Shown(root->Find("Panel/Close")));
    Tap(root->Find("Panel/DisAgree"));
    // The recorder notes the request to quit without ending anything, so the panel is still there
    // for the tap on Agree.
    EXPECT_EQ(Count("QuitGame"), 1);
    Tap(root->Find("Panel/Agree"));
    EXPECT_EQ(SaveManager::Instance().GetInt(Health::YIN_SI), 1);
}

TEST_F(Panels, ThePrivacyPanelInViewModeShowsThePolicyAndOnlyCloses) {
    AdManager::settings.Company = "小小医院工作室";
    AdManager::settings.Email = "客服邮箱：help@ward.example";
    PrivacyPanel* panel = PrivacyPanel::Open();
    ASSERT_NE(panel, nullptr);
    engine::Node* root = panel->GetNode();
    Seconds(0.3);
    EXPECT_TRUE(Shown(root));
    EXPECT_FALSE(panel->ConsentMode());
    EXPECT_TRUE(Shown(root->Find("Panel/Close")));
    EXPECT_FALSE(Shown(root->Find("Panel/Agree")));
    EXPECT_FALSE(Shown(root->Find("Panel/DisAgree")));
    std::string text = root->Find("Panel/Scroll/Text")->GetComponent<engine::UIText>()->text;
    // The company name and, further down, the mail line come from the settings, so both must be
    // set before the panel is opened.
    EXPECT_TRUE(text.starts_with("1.为了向您提供和持续优化定制化的服务，<size=45><b>小小医院工作室</b></size>"));
    EXPECT_NE(text.find("请通过<b>客服邮箱：help@ward.example</b>联系我们，我们将尽快答复您。"), std::string::npos);
    EXPECT_NE(text.find("60天"), std::string::npos);
    // Called directly because the Agree button is hidden in this mode and cannot be tapped.
    panel->Agree();
    EXPECT_EQ(SaveManager::Instance().GetInt(Health::YIN_SI), 1);
    EXPECT_TRUE(Shown(root)) << "agreeing in view mode does nothing else";
    EXPECT_EQ(PrivacyPanel::Open(), panel) << "one panel, shown again";
    Seconds(0.3);
    Tap(root->Find("Panel/Close"));
    Seconds(0.2);
    EXPECT_FALSE(Shown(root));
}

TEST_F(Panels, TheRewardPanelFillsUnderTapsAndLetsItsActionGoASecondLater) {
    int ran = 0;
    // A weekday before the fixed date: no panel.
    CheckTouch::Show([&ran] { ++ran; });
    // No frame has run since Show, so the action ran inside the call itself.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(CheckTouch::Instance(), nullptr);

    clock->Set(SATURDAY);
    for (bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "unshielded");
        // The count of video calls below must cover this round only.
        calls.clear();
        AdManager::Instance()->ShieldAddress = shielded;
        ran = 0;
        CheckTouch::Show([&ran] { ++ran; });
        CheckTouch* panel = CheckTouch::Instance();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Shown(panel->GetNode()));
        EXPECT_EQ(panel->Value(), 0.0f);
        Seconds(3.0);
        EXPECT_EQ(panel->Value(), 0.0f) << "untapped, the bar stays empty and the panel stays";
        EXPECT_TRUE(Shown(panel->GetNode()));
        engine::Node* chest = panel->GetNode()->Find("Panel/Chest");
        int taps = 0;
        // The limit of 20 turns a bar that never fills into a failed check on the taps, where the
        // loop would otherwise not end.
        while (!panel->IsGet() && taps < 20) {
            Tap(chest);
            ++taps;
        }
        EXPECT_EQ(taps, 7) << "a tap gives a tenth, the drain takes back a little";
        // NextRequest less one is the number given out last. If the unshielded round used number
        // 0, the shielded round looks for "GameVideo1 0" again and finds none, since the list was
        // cleared and no new request was made.
        EXPECT_EQ(Count("GameVideo1 " + std::to_string(AdManager::Instance()->NextRequest() - 1)), shielded ? 0 : 1);
        // One tap too many: the reward is already earned, and the action must still run just once.
        Tap(chest);
        // The tap and 0.9 s stay short of the one second wait; the next 0.2 s pass it.
        Seconds(0.9);
        EXPECT_EQ(ran, 0);
        Seconds(0.2);
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(Shown(panel->GetNode()));
        EXPECT_TRUE(panel->IsDone());
    }
    // Through the wrappers: the start box stands in front only while unshielded.
    AdManager::Instance()->ShieldAddress = true;
    ran = 0;
    MyAdManager::MyShowStartBox([&ran] { ++ran; });
    MyAdManager::MyShowEndBox([&ran] { ++ran; });
    // Neither call needs a frame: with the shield up both actions run straight away and no panel
    // opens.
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(Shown(CheckTouch::Instance()->GetNode()));
    AdManager::Instance()->ShieldAddress = false;
    MyAdManager::MyShowEndBox([&ran] { ++ran; });
    // Checked before any frame, to show that the end box does not open within the call.
    EXPECT_FALSE(Shown(CheckTouch::Instance()->GetNode()));
    Frames(2);
    EXPECT_TRUE(Shown(CheckTouch::Instance()->GetNode())) << "the end box comes a frame later";
}

TEST_F(Panels, TheBubbleShowsItsTextAndGoesAway) {
    engine::Node* bubble = Tip::Show("已经保存好啦！");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Find("Content/Text")->GetComponent<engine::UIText>()->text, "已经保存好啦！");
    Seconds(1.0);
    // The handle turns false when the node goes, which a plain pointer could not tell once the
    // bubble is destroyed.
    engine::Handle<engine::Node> alive(bubble);
    EXPECT_FLOAT_EQ(bubble->Find("Content")->LocalScale().x, 1.0f);
    // Together with the second before, this makes 2.3 s, just past the bubble's life.
    Seconds(1.3);
    EXPECT_FALSE(alive) << "gone after 2.2 seconds";
}

TEST_F(Panels, OnTheDesktopTheButtonsStayHiddenNothingIsFetchedAndQuittingSaves) {
    // With the recorder removed nobody answers the channel question, and the calls list no longer
    // fills.
    Host::Install(nullptr);
    auto canned = std::make_unique<engine::CannedNetwork>();
    // Http takes ownership in the next step, so this pointer is kept to read the requests
    // afterwards.
    engine::CannedNetwork* network = canned.get();
    previousNetwork = engine::Http::Install(std::move(canned));
    engine::Node* screen = engine::Node::Create("Screen");
    ExtraButton* buttons = ExtraButton::Attach(screen);
    ASSERT_NE(buttons, nullptr);
    Frames(3);
    for (engine::Node* button :
         {buttons->PrivacyBtn(), buttons->MoreGameBtn(), buttons->QuitBtn(), buttons->AddIconBtn()})
        EXPECT_FALSE(Shown(button));
    // With no channel answer the shield stays up and the timers never start.
    EXPECT_TRUE(AdManager::Instance()->ShieldAddress);
    EXPECT_FALSE(AdManager::Instance()->IsInit());
    EXPECT_TRUE(network->Requested().empty()) << "the default build asks no service";
    // The privacy button's press shows the game's own panel.
    buttons->PressPrivacyBtn();
    Seconds(0.3);
    EXPECT_TRUE(Shown(engine::Node::FindInScene("HostCanvas/PrivacyPanel")));
    EXPECT_FALSE(Engine().QuitRequested());
    buttons->PressQuitGameBtn();
    // Quitting only sets a request on the engine, so the test can go on and clean up.
    EXPECT_TRUE(Engine().QuitRequested());
    // This test swapped the network itself, so it also puts the earlier one back.
    engine::Http::Install(std::move(previousNetwork));
}
