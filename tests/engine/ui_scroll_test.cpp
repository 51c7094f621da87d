/*
 * Checks a scroll view's dragging, gliding, spring-back, clipping and hit testing, and how
 * controls survive copying. ScrollFixture sets up a 1280 wide view on 3840 wide content, and the
 * tests drag with the fixture's finger, then read the content's local x, the normalized position
 * and the positions the listener heard. The travel is 2560 pixels, and position p corresponds to a
 * content x of -2560 * p. Motion after a release happens only as frames run, so tests step frames
 * before checking it.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_slider.h"
#include "ui_fixture.h"

using namespace engine;
using test_support::UIFixture;

namespace {

/// A full-screen horizontal view onto a map three screens wide, first shown at its left end.
struct ScrollFixture : UIFixture {
    UIScrollView* view = nullptr;
    Node* area = nullptr;
    std::vector<float> heard;

    ScrollFixture() {
        Node* viewNode = Box("ScrollView", canvas, {640, 360}, {1280, 720});
        view = viewNode->AddComponent<UIScrollView>();
        area = Node::Create("Area", viewNode);
        auto* rect = area->AddComponent<UIRect>();
        // Left middle for both anchor and pivot, so local x is 0 at the left end and -2560 at the
        // right end.
        rect->Pin({0, 0.5f}, {0, 0.5f});
        rect->size = {3840, 720};
        // Touches on the bare map therefore hit the view behind it.
        area->AddComponent<UIImage>()->raycastTarget = false;
        view->content = area;
        view->AddValueChangedListener([this](glm::vec2 p) { heard.push_back(p.x); });
    }
    float X() const { return view->NormalizedPosition().x; }
};

}  // namespace

TEST_F(ScrollFixture, AFlungViewGlidesOnSlowsAndStops) {
    view->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(area->LocalPosition().x, -640.0f, 1e-3f) << "a quarter of the way along two screens of travel";
    // From here on the list holds just what the swipe and the glide report.
    heard.clear();

    // A quick swipe to the left, 300 pixels in five frames.
    Down({900, 360});
    for (int i = 1; i <= 5; ++i) MoveTo({900.0f - 60.0f * static_cast<float>(i), 360});
    float released = X();
    // The finger went 300 pixels left, so the content did too and the position rose by 300/2560,
    // about 0.117.
    EXPECT_NEAR(released, 0.25f + 300.0f / 2560.0f, 1e-4f) << "the content follows the finger exactly";
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), released, 1e-5f);
    Up({600, 360});

    Frames(10);
    float gliding = X();
    EXPECT_GT(gliding, released + 0.01f) << "let go, it glides on";
    // Starts high so that the later check fails if the view has already stopped and the loop does
    // not run.
    float lastStep = 1.0f;
    for (int i = 0; i < 600 && view->Velocity().x != 0.0f; ++i) {
        float before = X();
        Frames();
        lastStep = X() - before;
    }
    EXPECT_EQ(view->Velocity().x, 0.0f) << "and stops within ten seconds";
    EXPECT_LT(lastStep, 0.001f) << "slowing down first";
    float stopped = X();
    Frames(30);
    // Exact equality on purpose: after stopping, 30 more frames must not move it at all.
    EXPECT_EQ(X(), stopped);
    // It came to rest by slowing down, not by running into the right end.
    EXPECT_LT(stopped, 1.0f);
    EXPECT_NEAR(heard.back(), stopped, 1e-5f) << "the listener heard the glide to its end";
}

TEST_F(ScrollFixture, PulledPastAnEndItStretchesLessThanTheFingerAndSpringsBack) {
    view->SetHorizontalNormalizedPosition(0.0f);
    Down({200, 360});
    // Pulls 400 pixels to the right from the left end, where there is no more map to show.
    for (int i = 1; i <= 10; ++i) MoveTo({200.0f + 40.0f * static_cast<float>(i), 360});
    float pulled = area->LocalPosition().x;
    EXPECT_GT(pulled, 50.0f);
    EXPECT_LT(pulled, 400.0f * 0.5f) << "400 pixels of finger show as much less";
    EXPECT_LT(X(), 0.0f) << "past the left end the position reads below 0";
    Up({600, 360});
    Frames(60);
    EXPECT_NEAR(X(), 0.0f, 1e-4f) << "released, it springs back to the end";
    EXPECT_GE(area->LocalPosition().x, -1e-3f) << "without overshooting into the map";
    // The first entry is already negative, so setting the position to 0, where it stood, reported
    // nothing.
    EXPECT_LT(heard.front(), 0.0f);
    EXPECT_NEAR(heard.back(), 0.0f, 1e-4f);
}

TEST_F(ScrollFixture, OnlyTheFingerThatBeganTheDragMovesTheContent) {
    view->SetHorizontalNormalizedPosition(0.5f);
    const long long SECOND = 7;
    Down({800, 360});
    MoveTo({700, 360});
    // The fixture's Down and MoveTo send one fixed finger id, so the second finger's events are
    // pushed by hand and need their own Frames.
    engine.PushInput({InputEvent::Type::Down, SECOND, {300, 360}});
    Frames();
    engine.PushInput({InputEvent::Type::Move, SECOND, {600, 360}});
    Frames();
    // Half of the travel is -1280, and the first finger's 100 pixels left make -1380. The second
    // finger's 300 to the right must not show.
    EXPECT_NEAR(area->LocalPosition().x, -1380.0f, 1e-3f) << "the second finger is ignored";
    MoveTo({650, 360});
    EXPECT_NEAR(area->LocalPosition().x, -1430.0f, 1e-3f);
    // Queued without a frame of its own; the frame inside Up handles both releases.
    engine.PushInput({InputEvent::Type::Up, SECOND, {600, 360}});
    Up({650, 360});
}

TEST_F(ScrollFixture, AListenerCanLimitThePositionAsItChanges) {
    // The town map's limit: a little past each end, never more.
    const float LEFT = -0.05f;
    view->AddValueChangedListener([this, LEFT](glm::vec2 p) {
        // Sets the position from within its own change notification. The strict comparison ends
        // the chain: at exactly LEFT the listener does nothing.
        if (p.x < LEFT) view->SetHorizontalNormalizedPosition(LEFT);
    });
    view->SetHorizontalNormalizedPosition(0.0f);
    Down({100, 360});
    for (int i = 1; i <= 10; ++i) MoveTo({100.0f + 100.0f * static_cast<float>(i), 360});
    // The limit is 0.05 * 2560, or 128 pixels past the end, which a 1000 pixel pull would
    // otherwise exceed.
    EXPECT_NEAR(X(), LEFT, 1e-4f);
    Up({1100, 360});
    Frames(60);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
}

TEST_F(ScrollFixture, ADragThatStartsOnAButtonScrollsTheViewAndClicksNothing) {
    Node* place = Box("BtnSceneA", area, {700, 360}, {200, 200});
    auto* button = place->AddComponent<UIButton>();
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });
    view->SetHorizontalNormalizedPosition(0.0f);

    Down({700, 360});
    for (int i = 1; i <= 4; ++i) MoveTo({700.0f - 50.0f * static_cast<float>(i), 360});
    EXPECT_NEAR(area->LocalPosition().x, -200.0f, 1e-3f) << "the view, not the button, took the drag";
    // The button has moved 200 left with the map, so this release is over the element that was
    // pressed and would be a click but for the drag.
    Up({500, 360});
    EXPECT_EQ(clicks, 0) << "the button moved with the finger, yet a drag is no tap";
    EXPECT_FALSE(button->Held());
    // Lets the glide run out, so the button's place is settled before the tap.
    Frames(120);

    Tap(LayoutOf(place)->ToScreen({0, 0}));
    EXPECT_EQ(clicks, 1) << "a tap where it now is clicks it";
}

TEST_F(ScrollFixture, ContentOutsideTheViewIsNeitherDrawnNorHit) {
    Node* viewNode = view->GetNode();
    // The view now covers 320..960. The map starts at its left edge, so a map x of 640 is 960 on
    // the screen and the far box spans 910..1010, half in and half out.
    viewNode->GetComponent<UIRect>()->size = {640, 720};
    viewNode->GetComponent<UIRect>()->clipChildren = true;
    Node* far = Box("Far", area, {640, 360}, {100, 100});  // across the view's right edge at 960
    // Inside the far box but beyond the view's edge.
    EXPECT_EQ(ui->GetRaycastObjects({1000, 360}), std::vector<Node*>{});
    EXPECT_EQ(ui->GetRaycastObjects({930, 360}), (std::vector<Node*>{far, viewNode}));
    EXPECT_EQ(ui->GetRaycastObjects({700, 360}), std::vector<Node*>{viewNode});

    // Its centre is at 985 on the screen, so it spans 960..1010 and shares no more than an edge
    // with the view.
    Box("Touching", area, {665, 360}, {50, 50});  // just outside, its left edge on the view's right edge

    test_support::RecordingPainter painter;
    far->GetComponent<UIImage>()->color = {1, 0, 0, 1};
    ui->Paint(painter);
    ASSERT_EQ(painter.quads.size(), 3u) << "the view, the area and what shows of the far box; nothing of the other";
    const UIQuad& cut = painter.quads[2];
    float uMax = 0.0f;
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(cut.corners[i].x, 960.0f + 1e-3f);
        // A side shorter than a pixel would mean that clipping had folded two corners together.
        EXPECT_GT(glm::distance(cut.corners[i], cut.corners[(i + 1) % 4]), 1.0f) << "four distinct corners";
        uMax = std::max(uMax, cut.uvs[i].x);
    }
    // 50 of the box's 100 pixels show, so u must stop at 0.5; a higher value would mean the
    // picture was squeezed instead of cut.
    EXPECT_NEAR(uMax, 0.5f, 1e-4f) << "the cut shows the left half of its picture";
}

TEST_F(UIFixture, ACopiedScreenPointsItsControlsAtItsOwnParts) {
    // The template stays outside the canvas and is owned here, while the copy made below hangs
    // under the canvas.
    std::unique_ptr<Node> screen = Node::CreateDetached("MapView");
    screen->AddComponent<UIRect>()->Stretch();
    Node* viewNode = Node::Create("ScrollView", screen.get());
    viewNode->AddComponent<UIRect>()->Stretch();
    auto* view = viewNode->AddComponent<UIScrollView>();
    Node* area = Node::Create("Area", viewNode);
    area->AddComponent<UIRect>()->size = {3000, 720};
    view->content = area;
    Node* track = Node::Create("Volume", screen.get());
    track->AddComponent<UIRect>();
    auto* slider = track->AddComponent<UISlider>();
    Node* fill = Node::Create("Fill", track);
    slider->fill = fill->AddComponent<UIImage>();
    slider->handle = Node::Create("Knob", track);
    Node* back = Node::Create("BtnBack", screen.get());
    auto* button = back->AddComponent<UIButton>();
    Node* icon = Node::Create("Icon", back);
    button->target = icon->AddComponent<UIImage>();

    // The view's content, the slider's fill and handle and the button's target refer to parts of
    // the template. Cloning must turn each into the matching part of the copy, or the copy would
    // move and tint the template.
    Node* copy = screen->Clone(canvas);
    auto* copiedView = copy->Find("ScrollView")->GetComponent<UIScrollView>();
    auto* copiedSlider = copy->Find("Volume")->GetComponent<UISlider>();
    EXPECT_EQ(copiedView->content.Get(), copy->Find("ScrollView/Area"));
    EXPECT_EQ(copiedSlider->fill.Get(), copy->Find("Volume/Fill")->GetComponent<UIImage>());
    EXPECT_EQ(copiedSlider->handle.Get(), copy->Find("Volume/Knob"));
    EXPECT_EQ(copy->Find("BtnBack")->GetComponent<UIButton>()->target.Get(),
              copy->Find("BtnBack/Icon")->GetComponent<UIImage>());

    copiedView->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(copiedView->NormalizedPosition().x, 0.5f, 1e-5f);
    // If the copied view still held the template's area, the scroll above would have moved it.
    EXPECT_EQ(area->LocalPosition().x, 0.0f) << "the template stays as it was";
}
