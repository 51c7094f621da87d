/*
 * Keeps a dial pointer's angle and swing direction: Tick decides when to turn back, while Turn and
 * Settle move the angle and show it, so a caller has to use both kinds each frame.
 */
#include "kinds/hospital/lab/swinging_pointer.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/random.h"

SwingingPointer::SwingingPointer(float shortest, float longest) : shortestWait(shortest), longestWait(longest) {}

void SwingingPointer::Find(engine::Node* model, const char* path) {
    pointer.Reset(model ? model->Find(path) : nullptr);
    angle = 0;
    Show();
}

void SwingingPointer::Start(bool toLeft) {
    timer = 0;
    wait = engine::Random::Range(shortestWait, longestWait);
    moveLeft = toLeft;
}

void SwingingPointer::Tick(float dt) {
    timer += dt;
    if (timer <= wait) return;
    // Starting afresh also draws a new random wait, so the swings differ in length.
    Start(!moveLeft);
}

void SwingingPointer::Turn(float degrees) {
    angle = std::clamp(angle + (moveLeft ? -degrees : degrees), MIN_ANGLE, MAX_ANGLE);
    Show();
}

void SwingingPointer::Settle(float degrees) {
    angle = engine::MoveTowards(angle, 0.0f, degrees);
    Show();
}

void SwingingPointer::Show() {
    if (pointer) pointer->SetLocalRotation(angle);
}
