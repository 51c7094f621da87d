/*
 * Drives the UI with a simulated finger and checks which element hears what. The fixture's Down,
 * MoveTo and Up each queue one input and run one frame, so an event has been delivered by the time
 * the next line runs. Tests either log event names through Record or watch a control's own state,
 * such as a button's tint or a slider's value. Creation order matters throughout: a later sibling
 * lies on top and is hit first.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_event_trigger.h"
#include "engine/ui/ui_slider.h"
#include "ui_fixture.h"

using namespace engine;
using test_support::UIFixture;

namespace {

const char* NameOf(PointerEventType type) {
    switch (type) {
        case PointerEventType::Enter:
            return "enter";
        case PointerEventType::Exit:
            return "exit";
        case PointerEventType::Down:
            return "down";
        case PointerEventType::Up:
            return "up";
        case PointerEventType::Click:
            return "click";
        case PointerEventType::DragBegin:
            return "dragbegin";
        case PointerEventType::Drag:
            return "drag";
        case PointerEventType::DragEnd:
            return "dragend";
    }
    // Reached for a value outside the named ones. With no default case, compilers that check
    // switches can point out a newly added event type.
    return "?";
}

// Subscribes the node to the listed kinds alone, which matters because an event goes to the
// nearest handler of its own kind. The listeners keep a reference to the log, so it must outlive
// any event the node can still receive.
void Record(Node* node, std::vector<std::string>& log, std::initializer_list<PointerEventType> types) {
    for (PointerEventType type : types)
        UIEventTrigger::Of(node).AddListener(type,
                                             [&log, type](const PointerEvent&) { log.emplace_back(NameOf(type)); });
}

constexpr glm::vec2 ON{640, 360};
// Well outside the 200 by 100 boxes centred on ON, which cover 540..740 by 310..410.
constexpr glm::vec2 OFF{100, 100};

}  // namespace

TEST_F(UIFixture, AReleaseClicksOnlyOverThePressedElementAndLeavingIsAnExit) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> path;  // press at the first point, one move a frame, release at the last
        std::vector<std::string> expected;
    };
    // Up goes to the pressed element even when the finger has left it, while a click also needs
    // the release to be over it. Lifting the finger over the element ends with an exit. In the
    // fourth case the return leaves no entry because Enter is not recorded, and in the last the
    // press belonged elsewhere, so the exit is the one event heard.
    const std::vector<Case> cases = {
        {"tap", {ON}, {"down", "up", "click", "exit"}},
        {"small wobble", {ON, ON + glm::vec2(30, 0), ON}, {"down", "up", "click", "exit"}},
        {"slide off and let go", {ON, OFF}, {"down", "exit", "up"}},
        {"slide off and back", {ON, OFF, ON}, {"down", "exit", "up", "click", "exit"}},
        {"pressed beside it, slid over it", {OFF, ON}, {"exit"}},
    };
    Node* button = Box("Button", canvas, ON, {200, 100});
    std::vector<std::string> log;
    Record(button, log,
           {PointerEventType::Down, PointerEventType::Up, PointerEventType::Click, PointerEventType::Exit});
    for (const Case& c : cases) {
        // The listeners share one log across the cases.
        log.clear();
        Down(c.path.front());
        // Starts at 1 because the press already used the first point; a tap has no moves.
        for (size_t i = 1; i < c.path.size(); ++i) MoveTo(c.path[i]);
        Up(c.path.back());
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST_F(UIFixture, AButtonDarkensWhileHeldAndClicksOnRelease) {
    Node* node = Box("Start", canvas, ON, {200, 100});
    auto* button = node->AddComponent<UIButton>();
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });
    auto* image = node->GetComponent<UIImage>();

    Down(ON);
    EXPECT_EQ(image->stateTint, UIButton::PRESSED_TINT);
    MoveTo(OFF);
    EXPECT_EQ(image->stateTint, Color{}) << "the press look goes when the finger leaves";
    MoveTo(ON);
    EXPECT_EQ(image->stateTint, UIButton::PRESSED_TINT) << "and comes back with it";
    Up(ON);
    EXPECT_EQ(image->stateTint, Color{});
    EXPECT_EQ(clicks, 1);

    Down(ON);
    // Hidden between press and release: the release must still clear the held state and the tint,
    // but must not count as a click.
    node->SetActive(false);
    Up(ON);
    EXPECT_FALSE(button->Held()) << "a button hidden while held still hears the finger go";
    EXPECT_EQ(image->stateTint, Color{});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, TheTopmostElementTakesTheTouchAndAMaskSwallowsIt) {
    Node* button = Box("Button", canvas, ON, {200, 100});
    int clicks = 0;
    button->AddComponent<UIButton>()->AddClickListener([&] { ++clicks; });
    Node* mask = Box("Mask", canvas, {640, 360}, {1280, 720});
    mask->GetComponent<UIImage>()->color = {0, 0, 0, 0};  // unseen, yet it blocks

    Tap(ON);
    EXPECT_EQ(clicks, 0);
    // The button does not reach OFF, so this hit is the mask's alone.
    EXPECT_TRUE(ui->IsPointerOverUI(OFF));
    std::vector<Node*> hits = ui->GetRaycastObjects(ON);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], mask) << "drawn last, hit first";
    EXPECT_EQ(hits[1], button);

    mask->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(ON);
    EXPECT_EQ(clicks, 1) << "a group that lets raycasts through passes the touch on";
    EXPECT_FALSE(ui->IsPointerOverUI(OFF));

    // Blocking is switched back on first, so being inactive is the one thing that lets the next
    // tap through.
    mask->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    mask->SetActive(false);
    Tap(ON);
    EXPECT_EQ(clicks, 2) << "an inactive mask is not hit";
}

TEST_F(UIFixture, PointerOverUIIsTrueOnAButtonAndFalseOnEmptyScreen) {
    Node* button = Box("Button", canvas, ON, {200, 100});
    button->AddComponent<UIButton>();
    Node* label = Box("Label", button, {100, 50}, {180, 60});
    label->GetComponent<UIImage>()->raycastTarget = false;

    EXPECT_TRUE(ui->IsPointerOverUI(ON));
    // The button reaches 100 and 50 from its centre: (99, 49) is just inside, and 101 to the side
    // just outside.
    EXPECT_TRUE(ui->IsPointerOverUI(ON + glm::vec2(99, 49)));
    EXPECT_FALSE(ui->IsPointerOverUI(ON + glm::vec2(101, 0)));
    EXPECT_FALSE(ui->IsPointerOverUI(OFF));
    EXPECT_EQ(ui->GetRaycastObjects(ON), std::vector<Node*>{button})
        << "a graphic that is no raycast target is not hit";

    Down(ON);
    EXPECT_TRUE(ui->FingerPressedOnUI(0));
    Up(ON);
    Down(OFF);
    EXPECT_FALSE(ui->FingerPressedOnUI(0));
    Up(OFF);

    button->SetActive(false);
    EXPECT_FALSE(ui->IsPointerOverUI(ON));
    // Active again, so the next check depends on the disabled image alone.
    button->SetActive(true);
    button->GetComponent<UIImage>()->SetEnabled(false);
    EXPECT_FALSE(ui->IsPointerOverUI(ON));
}

TEST_F(UIFixture, EventsReachTheNearestHandlerOfTheirKindAndHandlersMayDestroyThemselves) {
    Node* panel = Box("Panel", canvas, ON, {400, 400});
    Node* icon = Box("Icon", panel, {200, 200}, {100, 100});
    std::vector<std::string> panelLog, iconLog;
    Record(panel, panelLog, {PointerEventType::Down, PointerEventType::Drag});
    Record(icon, iconLog, {PointerEventType::Click});

    // Three moves of 20 pixels. The icon is pressed but has no handler for Down or Drag, so both
    // go up to the panel, with one drag for each move.
    Drag(ON, ON + glm::vec2(60, 0), 3);
    EXPECT_EQ(iconLog, std::vector<std::string>{}) << "a drag is no click";
    EXPECT_EQ(panelLog, (std::vector<std::string>{"down", "drag", "drag", "drag"}));

    // Added after the recording listener; the log must still show the click although the icon
    // destroys itself while the event is being handled.
    UIEventTrigger::Of(icon).AddListener(PointerEventType::Click, [icon](const PointerEvent&) { icon->Destroy(); });
    Tap(ON);
    EXPECT_EQ(iconLog, std::vector<std::string>{"click"});
    Frames();
    EXPECT_EQ(panel->ChildCount(), 0u);
    // Taps where the icon was: the press now lands on the panel, and nothing may still refer to
    // the destroyed node.
    Tap(ON);
}

TEST_F(UIFixture, ASliderFollowsTheFingerAlongItsTrack) {
    Node* track = Box("Volume", canvas, ON, {400, 40});
    auto* slider = track->AddComponent<UISlider>();
    Node* fill = Box("Fill", track, {200, 20}, {400, 40});
    // The fill covers the whole track and would otherwise take the press in its place.
    fill->GetComponent<UIImage>()->raycastTarget = false;
    Node* knob = Box("Knob", track, {0, 0}, {40, 40});
    slider->fill = fill->GetComponent<UIImage>();
    slider->handle = knob;
    std::vector<float> heard;
    slider->AddValueChangedListener([&](float v) { heard.push_back(v); });

    float left = ON.x - 200;
    // The track runs from 440 to 840, so 100 pixels along it is 100/400, or 0.25.
    Down({left + 100, ON.y});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f) << "a press sets the value where it lands";
    MoveTo({left + 300, ON.y + 15});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // 900/400 is 2.25 and is held at 1. The finger is also above the track, yet the slider keeps
    // following it.
    MoveTo({left + 900, ON.y + 200});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "past the end, and off the track, it holds the end";
    Up({left + 900, ON.y + 200});

    EXPECT_FLOAT_EQ(fill->GetComponent<UIImage>()->fillAmount, 1.0f);
    // The test did not choose this method, so the slider must have set it on its fill.
    EXPECT_EQ(fill->GetComponent<UIImage>()->fillMethod, FillMethod::Horizontal);
    std::optional<UILayout> knobAt = LayoutOf(knob);
    ASSERT_TRUE(knobAt);
    EXPECT_NEAR(knobAt->ToScreen({0, 0}).x, left + 400, 1e-3f) << "the knob sits at the value";
    // Three changes and no fourth: releasing at the same place reports nothing.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}
