#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "operation/operation_component.h"

/// Pairs: two pairs of halves lie pushed apart sideways; sliding one half until it lines up with its partner joins
/// them with a click and a sparkle.
class Game5Component : public OperationComponent {
public:
    static constexpr float MIN_1_A_X = -1.33f, MAX_1_A_X = 1.37f;  // slide ranges of the tiles' local x
    static constexpr float MIN_1_B_X = -1.8f, MAX_1_B_X = 1.8f;
    static constexpr float MIN_2_A_X = -1.42f, MAX_2_A_X = 1.24f;
    static constexpr float MIN_2_B_X = -0.9f, MAX_2_B_X = 3.3f;
    static constexpr float SNAP_DISTANCE = 0.1f;  // local units
    static constexpr int TILE_COUNT = 4;          // 1A, 1B, 2A, 2B

    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

    bool IsPairComplete(int pair) const { return pair == 1 ? tile1Complete : pair == 2 && tile2Complete; }
    bool IsHolding() const { return static_cast<bool>(selectTile); }

private:
    struct Slide {
        const char* name;
        const char* partner;
        float minX, maxX;
        int pair;
    };
    static constexpr std::array<Slide, TILE_COUNT> SLIDES{{{"Tile1A", "Tile1B", MIN_1_A_X, MAX_1_A_X, 1},
                                                           {"Tile1B", "Tile1A", MIN_1_B_X, MAX_1_B_X, 1},
                                                           {"Tile2A", "Tile2B", MIN_2_A_X, MAX_2_A_X, 2},
                                                           {"Tile2B", "Tile2A", MIN_2_B_X, MAX_2_B_X, 2}}};
    // Where each pair's sparkle shows, from its B tile's world position.
    static constexpr glm::vec3 PAIR_1_SPARKLE{0.2f, 0.8f, 0.0f};
    static constexpr glm::vec3 PAIR_2_SPARKLE{-1.0f, 2.0f, 0.0f};

    void ClearSelect();

    std::array<engine::Handle<engine::Node>, TILE_COUNT> tiles;
    engine::Handle<engine::Node> selectTile, targetTile;
    float minX = 0, maxX = 0;
    int selectPair = 0;
    bool tile1Complete = false, tile2Complete = false;
    glm::vec2 lastTouchPoint{0.0f};
};
