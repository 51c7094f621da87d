#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "operation/operation_component.h"

/// Sutures: three pink scrapes lie in three of the four corners of the patch of skin, chosen at random; each tap on a
/// scrape puts a stitch where the finger touched, and a scrape with all its stitches turns into a neat plaster.
class Game2Component : public OperationComponent {
public:
    static constexpr int WOUND_1_NUM = 5;  // stitches each wound needs
    static constexpr int WOUND_2_NUM = 4;
    static constexpr int WOUND_3_NUM = 3;
    static constexpr int WOUND_COUNT = 3;

    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;
    /// A random local position in quadrant 0 (upper left) to 3 (lower right); (0, 0) for any other.
    static glm::vec2 GetWoundPosition(int index);
    size_t Stitches(int wound) const;

private:
    static constexpr int STITCH_MIN_TURN = 80;  // whole degrees
    static constexpr int STITCH_MAX_TURN = 99;

    void CheckWound(engine::Node* wound, std::vector<engine::Handle<engine::Node>>& sutures, int woundNum,
                    glm::vec2 position);
    engine::Node* CreateSuture(glm::vec2 position, engine::Node* parent);

    std::array<engine::Handle<engine::Node>, WOUND_COUNT> wounds;
    std::array<std::vector<engine::Handle<engine::Node>>, WOUND_COUNT> sutures;
    engine::Handle<engine::Node> sutureDemo;
};
