/*
 * Keeps cars on two lanes by cloning drawings found among its own children. The first frame sorts
 * those children into lanes and drawings and places the first cars. After that, both LateTick and
 * a departing car lead to the same timed check, which may add one car to a lane.
 */
#include "scene/townmap/map_view_car_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "scene/townmap/map_view_car.h"

namespace {

constexpr std::string_view CAR_PREFIX = "Car";
constexpr std::string_view TOP = "Top";
constexpr std::string_view BOTTOM = "Bottom";

size_t CountLive(const std::vector<engine::Handle<MapViewCar>>& list) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](const auto& car) { return bool(car); }));
}

}  // namespace

void MapViewCarManager::OnFirstFrame() {
    top.isTop = true;
    for (engine::Node* child : GetNode()->Children()) {
        const std::string& name = child->Name();
        if (name == TOP)
            top.node.Reset(child);
        else if (name == BOTTOM)
            bottom.node.Reset(child);
        else if (name.starts_with(CAR_PREFIX))
            cars.emplace_back(child);
    }
    // The children are sorted first, because CreateCar needs the lane nodes and the drawings, and
    // adds its clones under this same node.
    for (Lane* lane : {&top, &bottom}) {
        int count = engine::Random::Int(MIN_START_CARS, MAX_START_CARS);
        for (int i = 0; i < count; ++i) CreateCar(*lane, true);
        // Starts the clock here, so the first try comes more than five seconds later.
        lane->noted = engine::Time::Now();
    }
}

void MapViewCarManager::LateTick() {
    CheckLanes();
}

void MapViewCarManager::CarLeft(MapViewCar* car) {
    // The car does not say which lane it was on, so both are searched.
    for (Lane* lane : {&top, &bottom})
        std::erase_if(lane->cars, [car](const auto& held) { return !held || held.Get() == car; });
    car->GetNode()->Destroy();
    CheckLanes();
}

size_t MapViewCarManager::TopCount() const {
    return CountLive(top.cars);
}

size_t MapViewCarManager::BottomCount() const {
    return CountLive(bottom.cars);
}

MapViewCar* MapViewCarManager::CreateCar(Lane& lane, bool atRandom) {
    std::erase_if(cars, [](const auto& drawing) { return !drawing; });
    if (cars.empty() || !lane.node) return nullptr;
    engine::Node* drawing = cars[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(cars.size()) - 1))].Get();
    engine::Node* copy = drawing->Clone(GetNode());
    copy->SetActive(true);
    auto* car = copy->AddComponent<MapViewCar>();
    car->SetUp(this, lane.node.Get(), lane.isTop, atRandom);
    lane.cars.emplace_back(car);
    return car;
}

void MapViewCarManager::CheckLane(Lane& lane) {
    double now = engine::Time::Now();
    if (now - lane.noted <= NEW_CAR_SECONDS) return;
    std::erase_if(lane.cars, [](const auto& car) { return !car; });
    // Rolls of 31 to 99 pass, 69 in 100; a lane with two live cars can still get its third.
    if (lane.cars.size() <= static_cast<size_t>(MAX_CARS_FOR_NEW) && engine::Random::Int(0, 99) > NEW_CAR_ROLL)
        CreateCar(lane, false);
    // A failed roll or a full lane restarts the wait too.
    lane.noted = now;
}

void MapViewCarManager::CheckLanes() {
    CheckLane(top);
    CheckLane(bottom);
}
