#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger this frame, in screen pixels of the fixed logical screen, origin at the bottom left.
struct Touch {
    int fingerId;
    TouchPhase phase;
    glm::vec2 position;
};

enum class Key { Left, Right, Up, Down, Escape };

/// Raw input as the window or a driver reports it; turned into touches once a frame.
struct InputEvent {
    enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp } type;
    long long source;  // mouse: -1; a touch screen's finger: its own id; drivers: their finger number
    glm::vec2 position;
    Key key = Key::Left;
};

/// Fingers and keys. The mouse is finger 0; finger ids are the lowest free numbers; a press and a release within one
/// frame are delivered in two frames; at most MAX_TOUCHES fingers are reported at once.
class Input {
public:
    static constexpr int MAX_TOUCHES = 11;

    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static bool KeyHeld(Key key);
    /// Queues an event for the next frame; the window and the test drivers both come through here.
    static void Push(const InputEvent& event);
};

}  // namespace engine
