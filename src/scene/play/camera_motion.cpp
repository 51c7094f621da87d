#include "scene/play/camera_motion.h"

#include <cmath>

float CameraMotion::Step(float x, float seconds) {
    switch (type) {
        case Type::Interia:
            velocity -= velocity * GLIDE_DECAY * seconds;
            if (std::fabs(velocity) < GLIDE_BRAKE_SPEED) {
                if (std::fabs(velocity) < GLIDE_STOP_SPEED) {
                    Stop();
                    return x;
                }
                velocity += velocity > 0 ? -GLIDE_BRAKE_STEP : GLIDE_BRAKE_STEP;
            }
            return x + velocity * seconds;
        case Type::Uniform:
            return x + velocity * seconds;
        case Type::Follow: {
            velocity = (targetX - x) / FOLLOW_SECONDS;
            if (velocity == 0.0f) {
                type = Type::Static;
                return x;
            }
            float next = x + velocity * seconds;
            if ((velocity > 0 && next > targetX) || (velocity < 0 && next < targetX)) {
                type = Type::Static;
                return targetX;
            }
            return next;
        }
        case Type::Static:
            break;
    }
    return x;
}

void CameraMotion::Release(float target) {
    if (std::fabs(velocity) > FLICK_SPEED) {
        type = Type::Interia;
    } else {
        targetX = target;
        type = Type::Follow;
    }
}

void CameraMotion::Stop() {
    type = Type::Static;
    velocity = 0.0f;
}
