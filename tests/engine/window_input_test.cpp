/*
 * Pushes SDL events at an offscreen window and checks what PumpWindowEvents makes of them in the
 * engine's input and focus. Push queues an event, and nothing happens to it until Frame pumps the
 * queue and runs one engine frame.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/window_input.h"

using namespace engine;

namespace {

/// A window made by the drawing layer, offscreen, so that SDL's own events can be pushed at it.
struct WindowEvents : ::testing::Test {
    // Declared before the display and therefore destroyed after it.
    Engine engine{EngineConfig{}};
    std::unique_ptr<Display> display;
    WindowState state;

    void SetUp() override {
        DisplaySettings settings;
        settings.headless = true;
        display = Display::Open(settings);
        if (!display) GTEST_SKIP() << "no video driver can start here";
        // Drops whatever opening the window queued, so that the tests see their own events alone.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // x and y are fractions of the window from 0 to 1, with y counted downwards. SDL copies the
    // event, so a local one is enough.
    void Push(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void Frame() {
        PumpWindowEvents(engine, *display, state);
        engine.Frame(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(WindowEvents, ATouchScreensFingersArriveAsFingersBesideTheMouse) {
    Push(SDL_FINGERDOWN, 91, 0.25f, 0.5f);
    Push(SDL_FINGERDOWN, 92, 0.75f, 0.25f);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // SDL's ids 91 and 92 become small numbers in the order the fingers landed.
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    EXPECT_EQ(Input::Touches()[1].fingerId, 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // A quarter across and half down the window is a quarter across and half up the screen, origin at the bottom left.
    glm::vec2 size = display->LogicalSize();
    EXPECT_NEAR(Input::Touches()[0].position.x, size.x * 0.25f, 1.0f);
    EXPECT_NEAR(Input::Touches()[0].position.y, size.y * 0.5f, 1.0f);
    EXPECT_NEAR(Input::Touches()[1].position.y, size.y * 0.75f, 1.0f);

    Push(SDL_FINGERMOTION, 92, 0.5f, 0.25f);
    Push(SDL_FINGERUP, 91, 0.25f, 0.5f);
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
    // An ended touch stays listed for one frame. Once it is gone, the other finger moves to index
    // 0 but keeps its id 1.
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
}

TEST_F(WindowEvents, ClosingTheWindowIsALossOfFocusFirst) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(engine.Focused());
    Frame();
    EXPECT_FALSE(engine.Focused());
    EXPECT_FALSE(state.open);
}
