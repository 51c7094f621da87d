#include <gtest/gtest.h>

#include "items/parts/squash.h"

// The squash of a bin over its 0.2 seconds, and a second swallow that starts it over.
TEST(Squash, GoesToItsSquashedShapeAndBackAndStartsOverAtASecondSwallow) {
    struct Step {
        float dt;  // seconds since the step before
        glm::vec2 scale;
        bool running;
    };
    const Step steps[] = {{0.05f, {1.05f, 0.95f}, true},
                          {0.05f, {1.1f, 0.9f}, true},
                          {0.05f, {1.05f, 0.95f}, true},
                          {0.1f, {1.0f, 1.0f}, false},
                          {0.1f, {1.0f, 1.0f}, false}};
    Squash squash;
    squash.Start();
    for (const Step& step : steps) {
        glm::vec2 scale = squash.Step(step.dt);
        EXPECT_NEAR(scale.x, step.scale.x, 1e-4f);
        EXPECT_NEAR(scale.y, step.scale.y, 1e-4f);
        EXPECT_EQ(squash.IsRunning(), step.running);
    }
    squash.Start();
    squash.Step(0.15f);
    squash.Start();  // a second item lands mid-squash
    EXPECT_NEAR(squash.Step(0.05f).x, 1.05f, 1e-4f);
}
