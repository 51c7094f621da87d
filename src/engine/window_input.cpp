/*
 * Drains SDL's event queue and turns what it finds into engine input, focus changes and the
 * caller's WindowState. Mouse and finger positions both go through WindowToScreen, so the engine
 * gets one coordinate space whatever the device. Presses, moves and releases carry a source number
 * that tells one pointer from another. Between drains, WaitForWindowEvents can sleep without
 * taking an event away.
 */
#include "engine/window_input.h"

#include <SDL.h>

#include <optional>

#include "engine/engine.h"
#include "engine/render/display.h"

namespace engine {
namespace {

// Negative so that it can't match a finger: finger ids are masked to 47 bits below and so are
// never negative.
constexpr long long MOUSE_SOURCE = -1;

/// The window an event names; the game's own when it names none (some touch screens belong to no window).
SDL_Window* WindowOf(const Display& display, Uint32 windowId) {
    // Null when SDL knows no window of that id; callers test for it before asking its size.
    return SDL_GetWindowFromID(windowId ? windowId : display.WindowId());
}

/// Window points, as events give them, to logical screen pixels with the origin at the bottom left.
glm::vec2 WindowToScreen(const Display& display, Uint32 windowId, glm::vec2 points) {
    int w = 0, h = 0;
    if (SDL_Window* window = WindowOf(display, windowId)) SDL_GetWindowSize(window, &w, &h);
    glm::vec2 target = display.TargetSize();
    // On high-density displays a window can have more pixels than points, so points are scaled
    // first: in a 640 by 360 window with a 1280 by 720 target, (320, 90) becomes (640, 180).
    // Without a known size they pass unscaled, which also avoids dividing by zero.
    glm::vec2 pixels = (w > 0 && h > 0) ? points * glm::vec2(target.x / w, target.y / h) : points;
    glm::vec2 screen = display.View({}).TargetToScreen(pixels);
    // SDL counts y downwards from the top, the engine upwards, hence the flip.
    return {screen.x, display.LogicalSize().y - screen.y};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_ESCAPE:
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

void PumpWindowEvents(Engine& engine, const Display& display, WindowState& state) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after this, so events queued behind the quit are still handled.
                engine.SetFocus(false);
                state.open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        state.hidden = true;
                        engine.SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // Focus isn't given back here; that waits for FOCUS_GAINED.
                        state.hidden = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SetFocus(true);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touch screens also report their fingers as a mouse; those come in as fingers below.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                engine.PushInput(
                    {event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::Down : InputEvent::Type::Up, MOUSE_SOURCE,
                     WindowToScreen(display, event.button.windowID,
                                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})});
                break;
            case SDL_MOUSEMOTION:
                // `state` holds the buttons down during the motion, so Move is sent only while the
                // left button drags, and hovering sends nothing.
                if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
                engine.PushInput(
                    {InputEvent::Type::Move, MOUSE_SOURCE,
                     WindowToScreen(display, event.motion.windowID,
                                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions come as fractions of the window.
                int w = 0, h = 0;
                if (SDL_Window* window = WindowOf(display, event.tfinger.windowID)) SDL_GetWindowSize(window, &w, &h);
                // Turned into window points because WindowToScreen expects those: 0.25 of an
                // 800-point width is 200.
                glm::vec2 points(event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h));
                InputEvent::Type type = event.type == SDL_FINGERDOWN ? InputEvent::Type::Down
                                        : event.type == SDL_FINGERUP ? InputEvent::Type::Up
                                                                     : InputEvent::Type::Move;
                // Sources of real fingers are kept apart from the mouse's by their own id space.
                engine.PushInput({type, static_cast<long long>(event.tfinger.fingerId) & 0x7fffffffffffLL,
                                  WindowToScreen(display, event.tfinger.windowID, points)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL repeat KEYDOWN; only the first press and the release are
                // passed on.
                if (event.key.repeat) break;
                if (auto key = KeyOf(event.key.keysym.sym))
                    engine.PushInput(
                        {event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, {}, *key});
                break;
            default:
                break;
        }
    }
}

void WaitForWindowEvents(int milliseconds) {
    // With a null event SDL leaves what it finds in the queue, so the next PumpWindowEvents still
    // receives it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
