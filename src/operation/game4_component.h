#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "operation/operation_component.h"

/// The tile puzzle: the pieces of a picture lie scattered, and each dragged near its outlined box snaps in with a
/// click and a sparkle. A tile is a part whose name holds "Tile" and is at most five letters long; its box is the
/// part of the tile's name followed by "Box".
class Game4Component : public OperationComponent {
public:
    static constexpr float SNAP_DISTANCE = 0.1f;  // in x and in y, local units
    static constexpr size_t MAX_TILE_NAME = 5;

    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    /// Sets the scatter and drag bounds; called first thing at creation.
    virtual void Init() {}

    size_t CompleteCount() const { return completeTiles.size(); }
    size_t TileCount() const { return tileCount; }
    bool IsHolding() const { return static_cast<bool>(touchTile); }

protected:
    float MIN_X = -1.5f, MAX_X = 1.43f, MIN_Y = -2.3f, MAX_Y = 3.1f;  // local units

private:
    void ClearTouch();
    bool IsComplete(const engine::Node* tile) const;

    engine::Handle<engine::Node> touchTile;
    engine::Handle<engine::Node> targetTileBox;
    glm::vec2 lastTouchPoint{0.0f};
    std::vector<engine::Handle<engine::Node>> completeTiles;
    size_t tileCount = 0;
};

/// The tile puzzle over a wider area.
class Game8Component : public Game4Component {
public:
    void Init() override;
};
