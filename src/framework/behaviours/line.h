#pragma once
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class LineRenderer;
class Node;
}  // namespace engine

/// A line between two nodes, followed every frame: a cable, a tube.
class Line : public engine::Behaviour {
public:
    static constexpr float WIDTH = 0.04f;  // world units

    engine::Handle<engine::Node> point1;
    engine::Handle<engine::Node> point2;
    float width = WIDTH;  // world units

    void OnFirstFrame() override;
    void Tick() override;
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Handle<engine::LineRenderer> line;
};
