/*
 * Moves a node's scale between two sizes over time. ZoomIn and ZoomOut only pick a direction;
 * LateTick advances the shared timer that way, turns it into a scale per axis and goes back to
 * Static at the end.
 */
#include "framework/behaviours/button_object.h"

#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"

void ButtonObject::InitParams(float inX, float inY, float outX, float outY) {
    zoomInScaleX = inX;
    zoomInScaleY = inY;
    zoomOutScaleX = outX;
    zoomOutScaleY = outY;
}

void ButtonObject::ZoomIn() {
    if (timer < 1.0f) anim = Anim::ZoomIn;
}

void ButtonObject::ZoomOut() {
    if (timer > 0.0f) anim = Anim::ZoomOut;
}

void ButtonObject::SetScale(float x, float y) {
    GetNode()->SetLocalScale({x, y});
}

void ButtonObject::LateTick() {
    if (anim == Anim::Static) return;
    bool growing = anim == Anim::ZoomIn;
    // The timer carries over when the direction flips, so a release half-way shrinks from there:
    // from 0.5 the way back takes 0.5 / 6, about 0.083 s.
    timer += (growing ? SPEED : -SPEED) * engine::Time::Delta();
    curScaleX = engine::Lerp(zoomOutScaleX, zoomInScaleX, timer);
    curScaleY = engine::Lerp(zoomOutScaleY, zoomInScaleY, timer);
    // The end tests look one way per direction, so an axis that shrinks on the way in counts as arrived at once.
    bool arrived = growing ? curScaleX >= zoomInScaleX && curScaleY >= zoomInScaleY
                           : curScaleX <= zoomOutScaleX && curScaleY <= zoomOutScaleY;
    if (!arrived) {
        SetScale(curScaleX, curScaleY);
        return;
    }
    if (growing)
        SetScale(zoomInScaleX, zoomInScaleY);
    else
        SetScale(zoomOutScaleX, zoomOutScaleY);
    anim = Anim::Static;
}
