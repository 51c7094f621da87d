#pragma once
#include "engine/component.h"
#include "engine/object.h"

class MapViewCarManager;

/// A car on one of the two lanes of the town's road: the far lane drives right, the near one left. It leaves at the
/// far end of its lane. Positions are in the map's pixels from the lane's origin.
class MapViewCar : public engine::Behaviour {
public:
    static constexpr float MIN_X = -2400.0f;
    static constexpr float MAX_X = 2400.0f;
    static constexpr float MIN_Y = 546.0f;  // the near lane
    static constexpr float MAX_Y = 643.0f;  // the far lane
    static constexpr int MIN_SPEED = 70;    // pixels a second
    static constexpr int MAX_SPEED = 139;
    static constexpr int MAX_QUEUE = 499;  // pixels before its lane's start at which a new car may wait

    /// Puts it on a lane: somewhere along it, or before its start.
    void SetUp(MapViewCarManager* owner, engine::Node* lane, bool onTop, bool atRandom);
    void OnFirstFrame() override;
    void Tick() override;

    float X() const { return curX; }
    float Speed() const { return speed; }

private:
    bool moveRight = false;
    bool isTop = false;
    float curX = 0.0f;
    float curY = 0.0f;
    float speed = 0.0f;
    float angle = 0.0f;  // of the tyres, degrees
    engine::Handle<engine::Node> parent;
    engine::Handle<MapViewCarManager> manager;
    engine::Handle<engine::Node> leftTyre;
    engine::Handle<engine::Node> rightTyre;
};
