/*
 * Moves a cloud left at a constant speed and draws a new height and speed when it wraps.
 */
#include "scene/townmap/map_view_clound.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"

void MapViewClound::NewCourse() {
    curY = engine::Random::Range(MIN_Y, MAX_Y);
    speed = static_cast<float>(engine::Random::Int(MIN_SPEED, MAX_SPEED));
}

void MapViewClound::OnFirstFrame() {
    NewCourse();
    // The first crossing starts anywhere along the map, not at the right edge.
    curX = engine::Random::Range(MIN_X, MAX_X);
}

void MapViewClound::Tick() {
    curX -= speed * engine::Time::Delta();
    if (curX < MIN_X) {
        curX = MAX_X;
        NewCourse();
    }
    GetNode()->SetLocalPosition(glm::vec2(curX, curY));
}
