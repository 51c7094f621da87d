// The camera's glide, steady scroll and ease, and the drawer column's bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/play/camera_motion.h"
#include "scene/play/drawer_layout.h"
#include "support/frame_seconds.h"

namespace {

constexpr float FRAME = static_cast<float>(test_support::FRAME_SECONDS);

// Repeats the glide's arithmetic beside the motion. A release at 40 is above 15 and so glides
// instead of easing to a target.
TEST(PlayCamera, AFlickFasterThanFifteenGlidesDecaysThenBrakesAndStops) {
    CameraMotion motion;
    motion.cameraMoveV = 40.0f;
    motion.Release(0.0f);
    ASSERT_EQ(motion.cameraMoveType, CameraMotion::CameraMoveType::Interia);

    float x = 10.0f, lastSpeed = motion.cameraMoveV;
    int frames = 0;
    bool braking = false;
    // The cap of 1000 frames ends the loop even if the glide never stops.
    while (motion.cameraMoveType == CameraMotion::CameraMoveType::Interia && frames < 1000) {
        float before = motion.cameraMoveV;
        x = motion.Step(x, FRAME);
        ++frames;
        // The step that stops the glide sets the speed to 0, which the formula below would not
        // give, so that step is not compared.
        if (motion.cameraMoveType != CameraMotion::CameraMoveType::Interia) break;
        float decayed = before - before * CameraMotion::GLIDE_DECAY * FRAME;
        if (decayed < CameraMotion::GLIDE_BRAKE_SPEED) {
            EXPECT_NEAR(motion.cameraMoveV, decayed - 1.0f, 1e-4f) << "below 14 it loses 1 a frame";
            braking = true;
        } else {
            EXPECT_NEAR(motion.cameraMoveV, decayed, 1e-4f);
        }
        EXPECT_LT(motion.cameraMoveV, lastSpeed);
        lastSpeed = motion.cameraMoveV;
    }
    EXPECT_TRUE(braking);
    EXPECT_EQ(motion.cameraMoveType, CameraMotion::CameraMoveType::Static);
    EXPECT_EQ(motion.cameraMoveV, 0.0f);
    EXPECT_GT(x, 10.0f);
    EXPECT_LT(frames, 200);
}

TEST(PlayCamera, ASlowReleaseEasesToTheFingersTarget) {
    CameraMotion motion;
    motion.cameraMoveV = -15.0f;  // not above 15
    motion.Release(20.0f);
    ASSERT_EQ(motion.cameraMoveType, CameraMotion::CameraMoveType::Follow);
    float x = motion.Step(10.0f, FRAME);
    // With 10 units to go, one frame covers FRAME / FOLLOW_SECONDS of them: 0.0167 / 0.03 is about
    // 0.56, so x goes from 10 to about 15.56.
    EXPECT_NEAR(x, 10.0f + 10.0f * FRAME / CameraMotion::FOLLOW_SECONDS, 1e-4f) << "about 56 % a frame at 60";
    EXPECT_EQ(motion.cameraMoveType, CameraMotion::CameraMoveType::Follow);

    // A frame of 0.033 s would cover 1.11 of the remaining 4.44 and end near 20.5, so the share
    // has to be capped at the whole distance.
    x = motion.Step(x, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(x, 20.0f) << "a frame of 0.03 s or more lands on the target";
    EXPECT_EQ(motion.cameraMoveType, CameraMotion::CameraMoveType::Static);

    motion.cameraMoveType = CameraMotion::CameraMoveType::Follow;
    EXPECT_FLOAT_EQ(motion.Step(20.0f, FRAME), 20.0f);
    EXPECT_EQ(motion.cameraMoveType, CameraMotion::CameraMoveType::Static) << "nothing left to cover";
}

TEST(PlayCamera, UniformScrollKeepsItsSpeed) {
    CameraMotion motion;
    motion.cameraMoveType = CameraMotion::CameraMoveType::Uniform;
    motion.cameraMoveV = -3.0f;
    float x = 10.0f;
    // Sixty frames make one second, and -3 units a second takes 10 to 7.
    for (int i = 0; i < 60; ++i) x = motion.Step(x, FRAME);
    EXPECT_NEAR(x, 7.0f, 1e-3f);
}

TEST(PlayCamera, TheDrawerColumnIsCentredAndScrollsOnlyWhenTallerThanTheScreen) {
    // Each drawer of 3 takes up 3.4, so three make 10.2 and the first starts at -5.1, half of
    // that. This fits a screen 10.24 high, so the resting range is 0, while a drag may pull 3
    // further.
    DrawerLayout three = DrawerLayout::Of({3, 3, 3});
    EXPECT_FLOAT_EQ(three.boxHeight, 10.2f);
    EXPECT_FLOAT_EQ(three.ClampStatic(2), 0);
    EXPECT_FLOAT_EQ(three.ClampMove(-5), -3);
    ASSERT_EQ(three.itemY.size(), 3u);
    EXPECT_NEAR(three.itemY[0], -5.1f, 1e-5f);
    EXPECT_NEAR(three.itemY[1], -1.7f, 1e-5f);
    EXPECT_NEAR(three.itemY[2], 1.7f, 1e-5f);

    // Five make 17.0, which is 6.76 more than 10.24. Half of that, 3.38, is the resting limit
    // either way, and the drag limit is again 3 more, 6.38.
    DrawerLayout five = DrawerLayout::Of({3, 3, 3, 3, 3});
    EXPECT_NEAR(five.staticMaxY, 3.38f, 1e-5f);
    EXPECT_NEAR(five.staticMinY, -3.38f, 1e-5f);
    EXPECT_NEAR(five.moveMaxY, 6.38f, 1e-5f);
    EXPECT_NEAR(five.moveMinY, -6.38f, 1e-5f);
}

}  // namespace
