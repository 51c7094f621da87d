#pragma once

namespace engine {

/// A part of the engine that the frame loop calls at fixed moments: physics, sound, the network, drawing.
class Service {
public:
    virtual ~Service() = default;
    /// After input, before the fixed steps.
    virtual void BeginFrame() {}
    /// Each physics step of 0.02 s, before the behaviours' fixed steps.
    virtual void FixedStep(float) {}
    /// When a scene is about to be replaced.
    virtual void SceneUnloading() {}
    /// Draws the frame, when the engine draws.
    virtual void Draw() {}
    /// Lower numbers are called first.
    virtual int Order() const { return 0; }
};

}  // namespace engine
