/*
 * Drives a canvas with pushed finger events and checks which node a screen point hits, which
 * listeners run and where a dragged node ends up. The fixture builds the scene, runs a frame and
 * hangs one button on the UI layer; each press then goes through the engine's input queue and is
 * handled by the frame that follows it.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_event_trigger.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "framework/behaviours/drag_object.h"
#include "framework/ui/ui_event_system.h"
#include "framework/ui/ui_manager.h"
#include "game_fixture.h"

namespace {

/// The game scene with its canvas taking fingers, and one button in the middle of the screen.
struct GameCanvasFixture : GameFixture {
    engine::Node* button = nullptr;

    GameCanvasFixture() {
        engine->AddService(std::make_unique<engine::UISystem>());
        BuildGameScene();
        Frames(1);
        button = engine::Node::Create("BtnBack", UIManager::Instance().UILayer());
        auto* rect = button->AddComponent<engine::UIRect>();
        // Centred on {640, 360}, this covers x 540 to 740 and y 310 to 410, so {100, 100} is well
        // outside.
        rect->size = {200, 100};
        button->AddComponent<engine::UIImage>();
    }
    void Finger(engine::InputEvent::Type type, glm::vec2 at) {
        // The event only waits in the queue until a frame runs, so push and frame belong together.
        // Finger 1 is used throughout, which makes Down, Move and Up one gesture.
        engine::Input::Push({type, 1, at});
        Frames(1);
    }
};

}  // namespace

TEST_F(GameCanvasFixture, OnlyAPointOnAScreenElementIsOverTheUI) {
    UIManager& ui = UIManager::Instance();
    EXPECT_TRUE(ui.IsPointerOverUI({640, 360}));
    EXPECT_FALSE(ui.IsPointerOverUI({100, 100})) << "empty scene";
    EXPECT_EQ(ui.GetRaycastObjects({640, 360}).front(), button);
    EXPECT_EQ(ui.SceneToUIPoint({640, 360}), glm::vec2(640, 360)) << "the canvas spans the screen from its bottom left";
}

TEST_F(GameCanvasFixture, ListenersHearTheirPointerEventsAndClearingForgetsThem) {
    std::vector<std::string> heard;
    UIEventSystem::Get(button).AddEventListener(engine::PointerEventType::Down,
                                                [&](const engine::PointerEvent&) { heard.emplace_back("down"); });
    UIEventSystem::Get(button).AddEventListener(engine::PointerEventType::Click,
                                                [&](const engine::PointerEvent&) { heard.emplace_back("click"); });
    std::vector<engine::UIEventTrigger*> triggers;
    button->GetComponents(triggers);
    EXPECT_EQ(triggers.size(), 1u) << "one listener list however many listeners";
    Finger(engine::InputEvent::Type::Down, {640, 360});
    Finger(engine::InputEvent::Type::Up, {640, 360});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "click"}));

    UIEventSystem::ClearEvents(button);
    // This node never had a listener, so clearing must also cope with nothing to clear.
    UIEventSystem::ClearEvents(engine::Node::Create("Plain"));
    Finger(engine::InputEvent::Type::Down, {640, 360});
    Finger(engine::InputEvent::Type::Up, {640, 360});
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GameCanvasFixture, ADraggedPanelFollowsTheFingerAndComesToTheFront) {
    engine::Node* other = engine::Node::Create("Other", UIManager::Instance().UILayer());
    other->AddComponent<engine::UIRect>();
    button->AddComponent<DragObject>();
    // If the button were already the last sibling, the check after the press would prove nothing.
    ASSERT_NE(button->SiblingIndex(), static_cast<int>(button->Parent()->ChildCount()) - 1);
    Finger(engine::InputEvent::Type::Down, {640, 360});
    EXPECT_EQ(button->SiblingIndex(), static_cast<int>(button->Parent()->ChildCount()) - 1);
    Finger(engine::InputEvent::Type::Move, {700, 340});
    Finger(engine::InputEvent::Type::Move, {740, 300});
    // The moves add up: (60, -20), then (40, -40), makes (100, -60) from the press at {640, 360}.
    EXPECT_FLOAT_EQ(button->LocalPosition().x, 100);
    EXPECT_FLOAT_EQ(button->LocalPosition().y, -60);
}
