/*
 * Drives one car from its lane's start to the far end. SetUp must run before the first frame,
 * since it only stores the lane and position that OnFirstFrame then applies to the node. After
 * that Tick moves the car until it passes the end and hands itself to its manager, or destroys
 * itself if the manager is gone.
 */
#include "scene/townmap/map_view_car.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "scene/townmap/map_view_car_manager.h"

void MapViewCar::SetUp(MapViewCarManager* owner, engine::Node* lane, bool onTop, bool atRandom) {
    engine::Node* own = GetNode();
    manager.Reset(owner);
    parent.Reset(lane);
    isTop = onTop;
    leftTyre.Reset(own->Find("LeftTyre"));
    rightTyre.Reset(own->Find("RightTyre"));
    float queued = static_cast<float>(engine::Random::Int(0, MAX_QUEUE));
    if (isTop) {
        curY = MAX_Y;
        moveRight = true;
        // The drawings face left; the far lane mirrors them.
        own->SetLocalScale({-1.0f, 1.0f});
        curX = atRandom ? engine::Random::Range(MIN_X, MAX_X) : MIN_X - queued;
    } else {
        curY = MIN_Y;
        moveRight = false;
        own->SetLocalScale({1.0f, 1.0f});
        curX = atRandom ? engine::Random::Range(MIN_X, MAX_X) : MAX_X + queued;
    }
    speed = static_cast<float>(engine::Random::Int(MIN_SPEED, MAX_SPEED));
}

void MapViewCar::OnFirstFrame() {
    engine::Node* own = GetNode();
    if (engine::Node* lane = parent.Get()) own->SetParent(lane, false);
    own->SetLocalPosition(glm::vec2(curX, curY));
}

void MapViewCar::Tick() {
    float dt = engine::Time::Delta();
    curX += (moveRight ? speed : -speed) * dt;
    // Only the far end is tested, so a car queued before its start, say at -2899, still drives in.
    if (moveRight ? curX > MAX_X : curX < MIN_X) {
        if (MapViewCarManager* owner = manager.Get())
            owner->CarLeft(this);
        else
            GetNode()->Destroy();
        return;
    }
    GetNode()->SetLocalPosition(glm::vec2(curX, curY));
    // The tyres turn one degree per pixel driven, negative on the lane that drives right.
    angle += speed * dt;
    float tyreAngle = isTop ? -angle : angle;
    if (engine::Node* tyre = leftTyre.Get()) tyre->SetRotation(tyreAngle);
    if (engine::Node* tyre = rightTyre.Get()) tyre->SetRotation(tyreAngle);
}
