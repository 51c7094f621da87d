#pragma once
#include <glm/vec2.hpp>

/// The short squash of a bin that has just swallowed something: wider and lower, then back to its rest shape.
class Squash {
public:
    static constexpr float HALF_SECONDS = 0.1f;       // to the squashed shape, and as long back
    static constexpr glm::vec2 SQUASHED{1.1f, 0.9f};  // scale x, y at the deepest point
    static constexpr glm::vec2 REST{1.0f, 1.0f};

    /// Starts over from the rest shape, also in the middle of a squash.
    void Start();
    bool IsRunning() const { return running; }
    /// Advances by `dt` seconds and gives the scale to show now.
    glm::vec2 Step(float dt);

private:
    bool running = false;
    float timer = 0;  // seconds since the start
};
