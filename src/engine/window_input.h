#pragma once

namespace engine {

class Engine;
class Display;

/// What the window said since the last look.
struct WindowState {
    bool open = true;     // false once the window is closing
    bool hidden = false;  // minimised: nobody can see it
};

/// Hands the window's events to the engine: the mouse as finger 0, a touch screen's fingers, the arrow keys, focus
/// changes, and closing (a loss of focus first).
void PumpWindowEvents(Engine& engine, const Display& display, WindowState& state);

/// Sleeps until the window has something to say, or for at most this long.
void WaitForWindowEvents(int milliseconds);

}  // namespace engine
