/*
 * Steps a cable car once a frame: it either waits out a timer at an end of its run or travels, and
 * arriving turns it round and starts the next wait. While it travels, the car moves first, then
 * its arm swings, then the cabin is hung from the arm's new end.
 */
#include "scene/townmap/map_view_cable_car.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"

void MapViewCableCar::OnCreate() {
    engine::Node* own = GetNode();
    glm::vec3 at = own->LocalPosition();
    curX = at.x;
    defaultY = at.y;
    pole.Reset(own->Find("Pole1/Pole2"));
    if (engine::Node* arm = pole.Get()) polePoint.Reset(arm->Find("Point"));
    body.Reset(own->Find("Body"));
}

void MapViewCableCar::Tick() {
    float dt = engine::Time::Delta();
    // A waiting car returns here, so its arm keeps the angle it arrived with.
    if (waitTimer > 0.0f) {
        waitTimer -= dt;
        return;
    }
    curX += (moveLeft ? -SPEED : SPEED) * dt;
    float end = moveLeft ? MIN_X : MAX_X;
    if (moveLeft ? curX <= end : curX >= end) {
        curX = end;
        waitTimer = static_cast<float>(engine::Random::Int(MIN_WAIT, MAX_WAIT));
        moveLeft = !moveLeft;
    }
    GetNode()->SetLocalPosition(glm::vec2(curX, defaultY));
    Swing(dt);
    HangBody();
}

// From 0 to 8 degrees at 10 a second takes 0.8 s, and as long again back.
void MapViewCableCar::Swing(float dt) {
    if (isDown) {
        angle -= SWING_SPEED * dt;
        if (angle <= 0.0f) {
            angle = 0.0f;
            isDown = false;
        }
    } else {
        angle += SWING_SPEED * dt;
        if (angle >= SWING_ANGLE) {
            angle = SWING_ANGLE;
            isDown = true;
        }
    }
    if (engine::Node* arm = pole.Get()) arm->SetLocalRotation(angle);
}

void MapViewCableCar::HangBody() {
    engine::Node* point = polePoint.Get();
    engine::Node* cabin = body.Get();
    if (!point || !cabin || !cabin->Parent()) return;
    // The cabin stays upright below the arm's end, whichever way the arm leans.
    glm::vec2 end = cabin->Parent()->InverseTransformPoint(point->TransformPoint({0.0f, 0.0f}));
    cabin->SetLocalPosition(end - glm::vec2(0.0f, BODY_HANG));
}
