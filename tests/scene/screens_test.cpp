/*
 * Runs the title screen, the splash, a place and its back button inside a live app, stepping it
 * frame by frame with simulated fingers. Each test calls StartGame and then Settle before it
 * touches a screen, because screens load over several frames. RunUntil steps frames until a
 * condition holds and gives their count; a negative count means the condition never came. The
 * parameterised fixtures vary the screen's shape or the answers of the network, and the checks
 * read the controller's state, the node tree or pixels of a rendered shot.
 */
#include <gtest/gtest.h>

#include "engine/platform/open_url.h"
#include "engine/render/image.h"
#include "engine/ui/ui_graphic.h"
#include "scene/screens/game_view.h"
#include "scene/screens/image_container.h"
#include "scene/screens/splash_view.h"
#include "screens_fixture.h"

namespace {

constexpr const char* LIST = "https://apps.example/links/main_google_play.txt";
// Must equal the image address of the "ark" entry in GOOD, or the picture's request would find no
// prepared answer.
constexpr const char* PICTURE = "https://apps.example/pictures/ark.png";
// The address the "ark" entry links to, and so the page expected to open on a tap.
constexpr const char* APP_PAGE = "https://apps.example/ark";

/// Remembers the pages it was asked to show.
struct RememberingOpener : engine::LinkOpener {
    // Not owned: the list must outlive this opener, which the test ensures by putting the previous
    // opener back before the list goes.
    std::vector<std::string>* opened;
    explicit RememberingOpener(std::vector<std::string>* o) : opened(o) {}
    bool Open(const std::string& url) override {
        // Reports success without starting a browser.
        opened->push_back(url);
        return true;
    }
};

/// The smallest PNG: one white pixel.
std::string OnePixelPng() {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
        0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x09, 0xFB, 0x03, 0xFD,
        0x2A, 0x86, 0xE3, 0x8A, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the bytes contain zeros, and a string built from the
    // pointer alone would end at the first one.
    return std::string(reinterpret_cast<const char*>(png), sizeof(png));
}

/// The colour at a point of the screen given in logical pixels from the bottom left.
std::array<uint8_t, 4> PixelAt(const engine::Image& image, glm::vec2 screen) {
    int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    // Image rows count down from the top while screen heights count up, so the row is mirrored: in
    // a 720-high image a height of 100 is row 619. A height of 720 would give row -1, which the
    // clamp turns into 0.
    int y = std::clamp(image.height - 1 - static_cast<int>(screen.y), 0, image.height - 1);
    return image.At(x, y);
}

// Compares red, green and blue with a tolerance of 24 each and ignores alpha; an expected 143
// accepts 119 to 167.
bool IsNear(std::array<uint8_t, 4> pixel, std::array<int, 3> expected) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(pixel[static_cast<size_t>(k)] - expected[static_cast<size_t>(k)]) > 24) return false;
    return true;
}

}  // namespace

using Screens = ScreensFixture;

// The first Open queues a load and the second must not add another. Once loaded and closed, the
// view opens again at once and raises VIEW_OPEN a second time.
TEST_F(Screens, OpeningAScreenTwiceBeforeItHasLoadedStartsOneLoadAndAnOpenScreenSaysSoAgain) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    int heard = 0;
    // The counter is declared before the view, so it is destroyed after it and the bound handler
    // never points at a dead object.
    struct Counter {
        int* heard;
        void Heard(const BaseEvent&) { ++*heard; }
    } counter{&heard};
    GameView view(clr);
    view.Bind(ViewEvent::VIEW_OPEN, EventObjectHandler::Of<&Counter::Heard>(&counter));
    // Other loads may already be queued, so the check compares against this count and not against
    // zero.
    size_t before = Client::Instance()->QueuedLoads();
    view.Open();
    view.Open();
    EXPECT_EQ(Client::Instance()->QueuedLoads(), before + 1);
    ASSERT_GE(RunUntil([&] { return view.IsInitComplete(); }), 0);
    EXPECT_EQ(heard, 1);
    // Closing with false keeps what was loaded: the Open below succeeds with no frame run in
    // between.
    view.Close(false);
    EXPECT_FALSE(view.IsOpen());
    view.Open();
    EXPECT_TRUE(view.IsOpen()) << "shown again without a load";
    EXPECT_EQ(heard, 2);
}

TEST_F(Screens, AFingerOnStartGrowsTheButtonAndTheTownMapFollowsAtOneAndAThirdTheSize) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    MainView* title = clr.GetMainView();
    engine::Node* start = title->GetChild("BtnStart");
    engine::Node* mask = title->GetChild("Mask");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->ActiveSelf());
    // Gives the pulse time to move the scale before it is compared with its limits.
    Seconds(0.4);
    float pulsed = start->LocalScale().x;
    EXPECT_GE(pulsed, MainView::BTN_START_MIN_VAL);
    EXPECT_LE(pulsed, MainView::BTN_START_MAX_VAL);

    // Only the press is sent, with no release: touching the button is enough to start.
    Finger(engine::InputEvent::Type::Down, ScreenCentre(start));
    EXPECT_FALSE(title->IsStartAnimPlaying()) << "the pulse stops";
    EXPECT_TRUE(mask->ActiveSelf()) << "further touches are blocked";
    int frames = RunUntil([&] { return clr.CurrentSceneType() == SceneType::MAP_VIEW; }, 60);
    // One frame is added to the counted ones. At sixty frames a second the limits below admit 12
    // to 24 frames in total; a timeout fails too, as its negative count gives no more than zero
    // seconds.
    double seconds = (frames + 1) * FRAME;
    EXPECT_GE(seconds, 0.19);
    EXPECT_LE(seconds, 0.41);
    // Read in the frame the scene changes, so the growth must have reached its target by then.
    EXPECT_NEAR(start->LocalScale().x, MainView::BTN_START_TARGET_VAL, 0.02f);
    Seconds(0.5);
    EXPECT_LT(start->LocalScale().x, 1.0f) << "and shrinks away behind the curtain";
}

class ScreenShapes : public ScreensFixture, public ::testing::WithParamInterface<glm::ivec2> {
public:
    // GetParam is static and googletest sets the parameter before it builds the fixture, so it can
    // already be passed to the base here.
    ScreenShapes() : ScreensFixture(GetParam()) {}
};

TEST_P(ScreenShapes, TheBackButtonKeepsToTheTopLeftCornerAndTheStartButtonToTheMiddle) {
    glm::vec2 size = GetParam();
    StartGame();
    ASSERT_TRUE(Settle());
    glm::vec2 start = ScreenCentre(Controller().GetMainView()->GetChild("BtnStart"));
    // The button is drawn 120 to the right of the middle, so it is expected at 600 on a 960-wide
    // screen and at 920 on a 1600-wide one.
    EXPECT_NEAR(start.x, size.x / 2.0f + 120.0f, 2.0f) << "the start button stands where it is drawn";
    engine::Image title = app->Shot();
    engine::SavePng(title, testing::TempDir() + "title_" + std::to_string(GetParam().x) + ".png");
    // Samples a point 55 left of the button's centre and expects the button's own colour there.
    EXPECT_TRUE(IsNear(PixelAt(title, start + glm::vec2(-55.0f, 0.0f)), {143, 209, 106}))
        << "the start button is drawn";
    Controller().ChangeScene(SceneType::SCENE_1);
    ASSERT_GE(RunUntil([&] { return Controller().GetGameView() && Controller().GetGameView()->IsInitComplete(); }), 0);
    if (LoadingView* curtain = Controller().GetLoadingView()) curtain->CloseView();  // as the built place does
    ASSERT_TRUE(Settle());
    engine::UIBox box = ScreenBox(Controller().GetGameView()->GetChild("BtnBack"));
    EXPECT_NEAR(box.min.x, 20.0f, 8.0f);
    // Heights count from the bottom, so the gap to the top edge is the screen's height less the
    // box's upper side: 720 - 700 = 20.
    EXPECT_NEAR(size.y - box.max.y, 20.0f, 8.0f);
    EXPECT_NEAR(box.Size().x, 104.0f, 8.0f) << "a finger-sized button";
    engine::Image place = app->Shot();
    EXPECT_TRUE(IsNear(PixelAt(place, box.Centre() + glm::vec2(22.0f, 0.0f)), {255, 168, 77}))
        << "the back button is drawn";
}

// The height stays at 720 while the width gives 4:3, 16:9 and 20:9, so the width alone keeps the
// saved title pictures apart.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapes,
                         ::testing::Values(glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1600, 720}));

TEST_F(Screens, TheBackButtonTappedLeadsToTheTownMap) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    clr.ChangeScene(SceneType::SCENE_1);
    // The game view does not have to exist right after the scene change, so the pointer is tested
    // before its state is asked.
    ASSERT_GE(RunUntil([&] { return clr.GetGameView() && clr.GetGameView()->IsInitComplete(); }), 0);
    ASSERT_TRUE(Settle()) << "the place is built and the curtain lifts";
    Tap(ScreenCentre(clr.GetGameView()->GetChild("BtnBack")));
    EXPECT_EQ(clr.CurrentSceneType(), SceneType::MAP_VIEW);
}

TEST_F(Screens, TheSplashDropsFourPointsAtTheMiddleStepsAndEndsOnTheTitleScreen) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    clr.OCSplashView(true);
    SplashView* splash = clr.GetSplashView();
    ASSERT_GE(RunUntil([&] { return splash->IsInitComplete(); }), 0);
    engine::Node* points = splash->GetChild("Points");
    ASSERT_EQ(points->ChildCount(), 4u);
    std::vector<int> droppedAt;
    // The splash is fetched anew in each frame, because the controller lets go of it at the end
    // and a null pointer is the sign that the crossing is over. The step index is noted in the
    // frame a further point is first seen. The limit of 600 frames is ten seconds.
    int frames = RunUntil(
        [&] {
            SplashView* s = clr.GetSplashView();
            if (!s) return true;
            if (s->DroppedPoints() > static_cast<int>(droppedAt.size())) droppedAt.push_back(s->CurStepIndex());
            return false;
        },
        600);
    // An exact match: one point at each of steps 3 to 6, and none earlier or later.
    EXPECT_EQ(droppedAt, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_NEAR(frames * FRAME, SplashView::CROSSING_SECONDS, 0.1);
    EXPECT_EQ(clr.CurrentSceneType(), SceneType::MAIN_VIEW) << "the title screen follows";
}

TEST_F(Screens, ATapEndsTheSplash) {
    StartGame();
    ASSERT_TRUE(Settle());
    SceneController& clr = Controller();
    clr.OCSplashView(true);
    ASSERT_GE(RunUntil([&] { return clr.GetSplashView()->IsInitComplete(); }), 0);
    Tap({100.0f, 100.0f});
    // No frames are awaited here: the tap itself must remove the splash.
    EXPECT_EQ(clr.GetSplashView(), nullptr);
    EXPECT_NE(clr.GetLoadingView(), nullptr) << "on its way to the title screen";

    // A change to the title screen while the splash shows takes the splash away too.
    ASSERT_TRUE(Settle());
    clr.OCSplashView(true);
    // The splash object exists as soon as OCSplashView returns, and only its loading takes frames,
    // so no null test is needed.
    ASSERT_GE(RunUntil([&] { return clr.GetSplashView()->IsInitComplete(); }), 0);
    clr.ChangeScene(SceneType::MAIN_VIEW);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(clr.GetSplashView(), nullptr);
}

// One row of the table: what the network answers and whether the button must then appear. The
// reason is printed when a check fails.
struct RecommendCase {
    const char* why;
    std::string list;  // the list's answer; empty: the network cannot be reached
    // When false, the picture's address is left without an answer.
    bool pictureAnswers;
    bool shown;
};

class Recommend : public ScreensFixture, public ::testing::WithParamInterface<RecommendCase> {
public:
    // Names the list's address and the entry to look for in it.
    Recommend() : ScreensFixture({1280, 720}, RecommendSource{LIST, "ark"}) {}
};

TEST_P(Recommend, TheButtonShowsOnlyForAWebLinkWithItsPictureAndOpensItThroughTheBrowser) {
    const RecommendCase& c = GetParam();
    // Answers are prepared before StartGame, so they are in place when the title screen asks for
    // them.
    if (!c.list.empty()) network->Answer(LIST, 200, c.list);
    if (c.pictureAnswers) network->Answer(PICTURE, 200, OnePixelPng());
    std::vector<std::string> opened;
    auto previous = engine::InstallLinkOpener(std::make_unique<RememberingOpener>(&opened));
    StartGame();
    ASSERT_TRUE(Settle());
    Seconds(0.2);
    MainView* title = Controller().GetMainView();
    engine::Node* button = title->GetChild("BtnRecommend");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(title->IsRecommendShown(), c.shown) << c.why;
    EXPECT_EQ(button->ActiveSelf(), c.shown) << c.why;
    if (c.shown) {
        Tap(ScreenCentre(button));
        // Comparing the whole list proves that one tap opens the page exactly once.
        EXPECT_EQ(opened, (std::vector<std::string>{APP_PAGE})) << c.why;
    }
    // With or without it, the game starts.
    Finger(engine::InputEvent::Type::Down, ScreenCentre(title->GetChild("BtnStart")));
    EXPECT_GE(RunUntil([&] { return Controller().CurrentSceneType() == SceneType::MAP_VIEW; }, 60), 0) << c.why;
    // Must happen before the list of opened pages leaves scope, since the installed opener points
    // into it.
    engine::InstallLinkOpener(std::move(previous));
}

// The wanted entry stands second, so simply taking the first one would fail.
const std::string GOOD = R"([{"name":"other","image":"https://x.example/a.png","url":"https://x.example/a"},
                              {"name":"ark","image":"https://apps.example/pictures/ark.png","url":"https://apps.example/ark"}])";

// Only the first row shows the button. The object in the "not a list" row has the right name but
// no array around it, and the row with the file link has a picture that does arrive, so the link
// alone must keep the button hidden.
INSTANTIATE_TEST_SUITE_P(Screens, Recommend,
                         ::testing::Values(RecommendCase{"a web link with its picture", GOOD, true, true},
                                           RecommendCase{"no network", "", false, false},
                                           RecommendCase{"the picture does not come", GOOD, false, false},
                                           RecommendCase{"not a list", R"({"name":"ark"})", true, false},
                                           RecommendCase{
                                               "a link that is no web address",
                                               R"([{"name":"ark","image":"https://apps.example/pictures/ark.png",
                                         "url":"file:///etc/passwd"}])",
                                               true, false},
                                           RecommendCase{"no entry of that name",
                                                         R"([{"name":"boat","image":"a","url":"b"}])", true, false}));

TEST_F(Screens, AnEmptyAddressAsksTheNetworkForNothing) {
    StartGame();
    ASSERT_TRUE(Settle());
    // Half a second lets a late request show itself before the list of requests is checked.
    Seconds(0.5);
    EXPECT_TRUE(network->Requested().empty());
    EXPECT_FALSE(Controller().GetMainView()->IsRecommendShown());
}

TEST_F(Screens, AnImageContainerShowsTheNamedSpriteOfADrawingOnceItHasLoaded) {
    StartGame();
    ASSERT_TRUE(Settle());
    engine::Node* holder = engine::Node::Create("Holder", UIManager::Instance().UILayer());
    holder->AddComponent<engine::UIRect>();
    auto* image = holder->AddComponent<engine::UIImage>();
    ImageContainer container(LoadingView::PATH, "loadingview", holder, "Star");
    // Constructing the container already disables the image, before Init starts the load.
    EXPECT_FALSE(image->Enabled()) << "hidden until the sprite comes";
    int completed = 0;
    container.completeAction = [&completed] { ++completed; };
    container.Init();
    ASSERT_GE(RunUntil([&] { return completed == 1; }), 0);
    EXPECT_TRUE(image->Enabled());
    EXPECT_GT(image->sprite.size.x, 200.0f) << "the star is a big icon";
    EXPECT_EQ(holder->GetComponent<engine::UIRect>()->size, image->sprite.size) << "at its own size";
    // The sprite is already showing, so completeAction runs inside this call, with no load and no
    // frame in between.
    container.SetImage(LoadingView::PATH, "loadingview", "Star");
    EXPECT_EQ(completed, 2) << "the same sprite again only reports";
}
