/*
 * Plays both sides of the bridge between game and host: calls made on AdManager are read back from
 * the recorded list, and AdManager::Answer stands for the host's reply by method name. Video
 * requests are matched to answers by number, channel answers decide the buttons and a settings
 * flag, and refused answers are recognised by their error line. Settings and calls are shared
 * through the fixture, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/node.h"
#include "host/ad_manager.h"
#include "host/extra_button.h"
#include "host_fixture.h"

namespace {

using HostBridge = HostFixture;

struct AnswerCase {
    const char* answer;
    // The third counter belongs to request 3, not 2, because request 2 is made without a callback.
    // Answer "3" therefore turns {0, 2, 0} into {0, 2, 1}.
    std::vector<int> rewardsAfter;  // how often each of the three rewards has run
    const char* error;              // a part of the error line, or null for none
};

}  // namespace

TEST_F(HostBridge, RewardAnswersRunTheirRequestsCallbackAndBadOnesAreRefused) {
    AdManager* bridge = AdManager::Instance();
    std::vector<int> rewards(3, 0);
    bridge->ShowVideo([&rewards] { ++rewards[0]; });
    bridge->ShowVideo([&rewards] { ++rewards[1]; });
    bridge->ShowVideo(nullptr);
    bridge->ShowVideo([&rewards] { ++rewards[2]; });
    EXPECT_EQ(calls, (std::vector<std::string>{"GameVideo1 0", "GameVideo1 1", "GameVideo1 2", "GameVideo1 3"}));
    // Empties the error list, so the first case below sees only the errors of its own answer.
    Errors();

    // In order, each on top of the ones before.
    const AnswerCase cases[] = {
        {"1", {0, 1, 0}, nullptr},
        {"1", {0, 2, 0}, nullptr},  // kept as the game always did: a repeated answer rewards again
        {"3", {0, 2, 1}, nullptr},
        {"+0", {1, 2, 1}, nullptr},
        {"2", {1, 2, 1}, "此委托没有数据2"},
        {"7", {1, 2, 1}, "7"},
        {"-1", {1, 2, 1}, "-1"},
        {"one", {1, 2, 1}, "one"},
        {"", {1, 2, 1}, "视频回执"},
        {"1x", {1, 2, 1}, "1x"},
        {" 1", {1, 2, 1}, " 1"},
        {"99999999999999999999", {1, 2, 1}, "99999999999999999999"},
    };
    for (const AnswerCase& c : cases) {
        // The number is read strictly but a sign is allowed: "+0" runs request 0, while " 1", "1x"
        // and a number too large for an integer are refused and leave the counters alone.
        AdManager::Answer("AdSuccessCallBack", c.answer);
        EXPECT_EQ((std::vector<int>{rewards[0], rewards[1], rewards[2]}), c.rewardsAfter)
            << "answer '" << c.answer << "'";
        std::vector<std::string> errors = Errors();
        // A good answer must log no error; a bad one must log exactly one, which holds the given
        // text.
        if (!c.error) {
            EXPECT_TRUE(errors.empty()) << "answer '" << c.answer << "': " << (errors.empty() ? "" : errors[0]);
        } else {
            ASSERT_EQ(errors.size(), 1u) << "answer '" << c.answer << "'";
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
    }
    // The game goes on: the next request takes the next number.
    bridge->ShowVideo(nullptr);
    // Requests 0 to 3 came before, and neither refused nor repeated answers use up a number.
    EXPECT_EQ(calls.back(), "GameVideo1 4");
    Frames(2);
}

TEST_F(HostBridge, TestModeRewardsAtOnceAndCallsNoHost) {
    AdManager::settings.TestMode = true;
    AdManager* bridge = AdManager::Instance();
    int rewarded = 0;
    bridge->ShowVideo([&rewarded] { ++rewarded; });
    bridge->ShowBanner();
    bridge->ShowNative(0.5f);
    bridge->ShowInterstial(0.5f);
    // Longer than both 0.5 second delays, so the empty call list also covers the delayed
    // advertisements.
    Seconds(1.0);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bridge->NextRequest(), 0);
}

TEST_F(HostBridge, CallsGoToTheHostByNameAndDelayedOnesWait) {
    AdManager* bridge = AdManager::Instance();
    EXPECT_EQ(bridge->GetNode()->Name(), AdManager::OBJECT_NAME);
    EXPECT_EQ(AdManager::Instance(), bridge);
    bridge->ShowBanner();
    bridge->KeFu();
    bridge->MoreGame();
    bridge->Hide();
    bridge->Quit();
    bridge->AddDesktopIcon();
    // AddDesktopIcon was called too but has no entry: it never reaches the host.
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowBanner", "KeFu", "MoreGame", "Hide", "QuitGame"}));
    calls.clear();
    bridge->ShowNative(1.0f);
    bridge->ShowInterstial(0.5f);
    // At 0.4 s neither delay has run out. At 0.6 s the 0.5 s one has, and at 1.1 s the 1.0 s one
    // too; both reach the host as ChaPing.
    Seconds(0.4);
    EXPECT_TRUE(calls.empty());
    Seconds(0.2);
    EXPECT_EQ(Count("ChaPing"), 1);
    Seconds(0.5);
    EXPECT_EQ(Count("ChaPing"), 2);
    // The bridge outlives scene loads.
    Engine().RegisterScene("other", [] {});
    Engine().LoadScene("other");
    Frames(2);
    EXPECT_EQ(AdManager::Instance(), bridge);
    // An answer for a method the bridge does not have is refused.
    Errors();
    AdManager::Answer("SetColour", "red");
    EXPECT_EQ(Errors().size(), 1u);
}

namespace {

struct ChannelCase {
    const char* answer;
    // privacy, more games, quit; nullopt: the buttons are left as they were
    std::optional<std::array<bool, 3>> shown;
    bool workTimeShield;
};

}  // namespace

TEST_F(HostBridge, TheChannelDecidesWhichButtonsShowAndDeadButtonsAreSkipped) {
    const ChannelCase cases[] = {
        {"OPPO", std::array{true, true, false}, true},
        {"VIVO", std::array{true, false, false}, false},
        {"HUAWEI", std::array{true, false, true}, false},
        {"XIAOMI", std::array{true, false, false}, false},
        {"NONE", std::array{false, false, false}, false},
        {"3", std::array{true, false, true}, false},
        {"42", std::array{false, false, false}, false},
        {"vivo", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const ChannelCase& c : cases) {
        // The flag is static and the OPPO case raises it, so without this reset the later cases
        // would inherit it.
        AdManager::settings.IsOpenWorkTimeShield = false;
        engine::Node* screen = engine::Node::Create("Screen");
        ExtraButton* buttons = ExtraButton::Attach(screen);
        ASSERT_NE(buttons, nullptr);
        std::array<engine::Node*, 4> nodes{buttons->PrivacyBtn(), buttons->MoreGameBtn(), buttons->QuitBtn(),
                                           buttons->AddIconBtn()};
        for (engine::Node* node : nodes) {
            ASSERT_NE(node, nullptr);
            EXPECT_FALSE(node->ActiveSelf()) << "every button waits hidden for the channel";
            // With every button shown first, an unrecognised answer such as "vivo" can be told
            // from one that hides them: the first three stay visible.
            node->SetActive(true);
        }
        // Attaching the buttons asks the host for its channel. The recorder has none set, so
        // nothing is answered until the next line does it.
        EXPECT_EQ(calls.back(), "JudgeChannel");
        AdManager::Answer("SetPlatform", c.answer);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(nodes[i]->ActiveSelf(), c.shown ? (*c.shown)[i] : true) << c.answer << " button " << i;
        EXPECT_FALSE(nodes[3]->ActiveSelf()) << c.answer << ": the add-icon button always goes";
        EXPECT_EQ(AdManager::settings.IsOpenWorkTimeShield, c.workTimeShield) << c.answer;
        screen->Destroy();
        Frames(1);
    }
    // The screen has gone when the answer comes: its buttons are skipped, the rules go on.
    Errors();
    AdManager::Answer("SetPlatform", "HUAWEI");
    Frames(2);
    EXPECT_TRUE(Errors().empty());
    // The platform is taken over even though no living button was left to show or hide.
    EXPECT_EQ(AdManager::Instance()->CurrentPlatform(), AdManager::Platform::HUAWEI);
}
