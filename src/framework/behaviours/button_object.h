#pragma once
#include "engine/component.h"

/// Press feedback: grows towards the zoom-in scale while pressed and shrinks back when let go, 1/6 s for the way.
class ButtonObject : public engine::Behaviour {
public:
    enum class Anim { Static = 0, ZoomIn = 1, ZoomOut = 2 };
    static constexpr float SPEED = 6.0f;  // of the timer, per second

    void InitParams(float zoomInScaleX, float zoomInScaleY, float zoomOutScaleX, float zoomOutScaleY);
    /// Nothing when already fully grown.
    void ZoomIn();
    /// Nothing when already fully shrunk.
    void ZoomOut();
    void SetScale(float x, float y);
    Anim State() const { return anim; }

    void LateTick() override;

private:
    float zoomInScaleX = 1, zoomInScaleY = 1;
    float zoomOutScaleX = 1, zoomOutScaleY = 1;
    Anim anim = Anim::Static;
    float curScaleX = 1, curScaleY = 1;
    float timer = 0;  // 0 shrunk, 1 grown; kept outside 0..1 by at most a frame
};
