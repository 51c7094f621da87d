/*
 * Works out the camera's next x from the current mode and speed. Release chooses between glide and
 * ease, and Step returns to Static by itself when either ends.
 */
#include "scene/play/camera_motion.h"

#include <cmath>

float CameraMotion::Step(float x, float seconds) {
    switch (cameraMoveType) {
        case CameraMoveType::Interia:
            cameraMoveV -= cameraMoveV * GLIDE_DECAY * seconds;
            if (std::fabs(cameraMoveV) < GLIDE_BRAKE_SPEED) {
                if (std::fabs(cameraMoveV) < GLIDE_STOP_SPEED) {
                    Stop();
                    return x;
                }
                // A fixed step per frame, whatever the frame's length. Speeds below 2 have stopped
                // already, so taking off 1 cannot reverse the glide.
                cameraMoveV += cameraMoveV > 0 ? -GLIDE_BRAKE_STEP : GLIDE_BRAKE_STEP;
            }
            return x + cameraMoveV * seconds;
        case CameraMoveType::Uniform:
            return x + cameraMoveV * seconds;
        case CameraMoveType::Follow: {
            // From 3 units away the speed is 100, so a frame of 0.01 seconds covers 1 unit, a
            // third of the way.
            cameraMoveV = (targetCameraX - x) / FOLLOW_SECONDS;
            if (cameraMoveV == 0.0f) {
                cameraMoveType = CameraMoveType::Static;
                return x;
            }
            float next = x + cameraMoveV * seconds;
            // A frame longer than FOLLOW_SECONDS would overshoot, so it lands on the target.
            if ((cameraMoveV > 0 && next > targetCameraX) || (cameraMoveV < 0 && next < targetCameraX)) {
                cameraMoveType = CameraMoveType::Static;
                return targetCameraX;
            }
            return next;
        }
        case CameraMoveType::Static:
            break;
    }
    return x;
}

void CameraMotion::Release(float target) {
    if (std::fabs(cameraMoveV) > FLICK_SPEED) {
        cameraMoveType = CameraMoveType::Interia;
    } else {
        targetCameraX = target;
        cameraMoveType = CameraMoveType::Follow;
    }
}

void CameraMotion::Stop() {
    cameraMoveType = CameraMoveType::Static;
    cameraMoveV = 0.0f;
}
