#pragma once
#include "engine/component.h"

/// A development aid: the frame rate in the screen's top-left corner, measured over half a second of real time.
class FPSDisplayer : public engine::Behaviour {
public:
    float updateInterval = 0.5f;  // real seconds

    void OnFirstFrame() override;
    void Tick() override;
    /// Adds the readout to the frame's overlay.
    void LateTick() override;

private:
    double lastTime = 0;  // real seconds
    int frames = 0;
    float fps = 0;
};
