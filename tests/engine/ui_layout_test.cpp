/*
 * Checks where UIRect puts nodes on the screen, with no painting involved. One test builds the
 * same set of anchored nodes for three screen shapes and writes its expected boxes in terms of the
 * screen size, so the same lines hold for each shape. The other checks rotation and scale about a
 * pivot. Both go through BoundsOf, which reads the computed layout, and ExpectBox, which compares
 * it edge by edge.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "support/headless_engine.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

struct Screen {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    glm::ivec2 size;
};

struct AnchoringTest : ::testing::TestWithParam<Screen> {};

// The layout is an optional that is dereferenced unchecked, so the node must lie under a canvas.
UIBox BoundsOf(Node* node) {
    return LayoutOf(node)->ScreenBounds();
}

void ExpectBox(const UIBox& box, glm::vec2 min, glm::vec2 max, const char* what) {
    EXPECT_NEAR(box.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(box.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(box.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(box.max.y, max.y, 1e-3f) << what;
}

}  // namespace

TEST_P(AnchoringTest, PinnedAndStretchedNodesFollowTheScreenEdges) {
    Engine engine(test_support::HeadlessEngine(GetParam().size));
    engine.AddService(std::make_unique<UISystem>());
    glm::vec2 screen(GetParam().size);
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<UICanvas>();
    // The layer has no UIRect, yet its children still anchor to the whole screen, as the
    // background's expected box shows.
    Node* layer = Node::Create("UILayer", canvas);

    Node* background = Node::Create("Background", layer);
    background->AddComponent<UIRect>()->Stretch();
    Node* framed = Node::Create("Frame", background);
    framed->AddComponent<UIRect>()->Stretch(20.0f);

    Node* back = Node::Create("BtnBack", layer);
    auto* backRect = back->AddComponent<UIRect>();
    // Anchor and pivot are both the top left corner, so the position is the gap between the two
    // corners: 30 right and 30 down, giving x 30..150 and y from screen.y - 110 to screen.y - 30.
    backRect->Pin({0, 1}, {0, 1});
    backRect->size = {120, 80};
    back->SetLocalPosition(glm::vec2{30, -30});

    Node* reset = Node::Create("BtnReset", layer);
    auto* resetRect = reset->AddComponent<UIRect>();
    resetRect->Pin({1, 0}, {1, 0});
    resetRect->size = {100, 100};
    reset->SetLocalPosition(glm::vec2{-30, 30});

    Node* logo = Node::Create("Logo", layer);
    // Nothing is pinned here, so this relies on the default anchor and pivot, both at the centre.
    logo->AddComponent<UIRect>()->size = {400, 200};
    logo->SetLocalPosition(glm::vec2{0, 100});

    Node* bar = Node::Create("Bar", layer);
    auto* barRect = bar->AddComponent<UIRect>();
    barRect->anchorMin = {0, 0};
    barRect->anchorMax = {1, 0};
    barRect->pivot = {0.5f, 0};
    // With the anchors spread across the width, size.x is added to the parent's width instead of
    // being the width: on 1280 the bar is 1180 wide, and the middle pivot leaves 50 on either
    // side. The y anchors coincide, so 60 is a plain height.
    barRect->size = {-100, 60};

    ExpectBox(BoundsOf(background), {0, 0}, screen, "the background fills the screen");
    ExpectBox(BoundsOf(framed), {20, 20}, screen - 20.0f, "an inset stretch keeps its margins");
    ExpectBox(BoundsOf(back), {30, screen.y - 110}, {150, screen.y - 30}, "pinned to the top left");
    ExpectBox(BoundsOf(reset), {screen.x - 130, 30}, {screen.x - 30, 130}, "pinned to the bottom right");
    ExpectBox(BoundsOf(logo), screen * 0.5f + glm::vec2(-200, 0), screen * 0.5f + glm::vec2(200, 200),
              "centred, 100 above the middle");
    ExpectBox(BoundsOf(bar), {50, 0}, {screen.x - 50, 60}, "stretched along the bottom");

    // The pivot is at (30, screen.y - 30), so this point is 60 right of it and 40 below, hence the
    // negative y.
    std::optional<glm::vec2> inBack = ScreenToLocal(back, {90, screen.y - 70});
    ASSERT_TRUE(inBack);
    EXPECT_NEAR(inBack->x, 60.0f, 1e-3f) << "a screen point in the button's own space, from its top-left pivot";
    EXPECT_NEAR(inBack->y, -40.0f, 1e-3f);
    EXPECT_FALSE(ScreenToLocal(Node::Create("Elsewhere"), {0, 0})) << "outside every canvas there is no UI space";
}

INSTANTIATE_TEST_SUITE_P(Screens, AnchoringTest,
                         ::testing::Values(Screen{"four_by_three", {1024, 768}}, Screen{"sixteen_by_nine", {1280, 720}},
                                           Screen{"twenty_by_nine", {1600, 720}}),
                         [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

TEST(UILayout, RotationAndScaleTurnANodeAboutItsPivot) {
    Engine engine(test_support::HeadlessEngine());
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<UICanvas>();
    Node* icon = Node::Create("Icon", canvas);
    auto* rect = icon->AddComponent<UIRect>();
    rect->Pin({0, 0}, {0.5f, 0.5f});
    rect->size = {100, 50};
    icon->SetLocalPosition(glm::vec2{400, 300});
    icon->SetLocalRotation(90.0f);
    icon->SetLocalScale({2.0f, 2.0f});
    // Scaling gives 200 by 100, and the quarter turn makes that 100 wide and 200 high around (400,
    // 300).
    ExpectBox(BoundsOf(icon), {350, 200}, {450, 400}, "twice as big, on its side, about its centre");
}
