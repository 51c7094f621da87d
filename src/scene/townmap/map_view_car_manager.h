#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

class MapViewCar;

/// The traffic of the town's road: copies of its hidden car drawings ("Car..."), on the far lane ("Top") and the
/// near one ("Bottom"). Each lane starts with one to three cars along it; every five seconds or so a lane that has
/// room gets a new car at its start, on most tries, so that a lane never holds more than three.
class MapViewCarManager : public engine::Behaviour {
public:
    static constexpr int MIN_START_CARS = 1;
    static constexpr int MAX_START_CARS = 3;
    static constexpr int MAX_CARS_FOR_NEW = 2;    // a lane with more gets none
    static constexpr double NEW_CAR_SECONDS = 5;  // between tries on one lane
    static constexpr int NEW_CAR_ROLL = 30;       // a roll of 0 to 99 above this makes a car

    void OnFirstFrame() override;
    void LateTick() override;
    /// A car reached the end of its lane: it goes, and the lanes are looked at again.
    void CarLeft(MapViewCar* car);

    size_t TopCount() const;
    size_t BottomCount() const;

private:
    struct Lane {
        engine::Handle<engine::Node> node;
        std::vector<engine::Handle<MapViewCar>> cars;
        double noted = 0;  // game seconds of the last try
        bool isTop = false;
    };
    MapViewCar* CreateCar(Lane& lane, bool atRandom);
    void CheckLane(Lane& lane);
    void CheckLanes();

    std::vector<engine::Handle<engine::Node>> cars;  // the hidden drawings to copy
    Lane top;
    Lane bottom;
};
