// What the playtest driver answers about a node is what the game shows.
#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/ui/ui_graphic.h"
#include "kinds/kind_playtest.h"

namespace {

struct PlaytestNode : KindPlaytest {};

// A picture of the canvas keeps its drawing's renderer, switched off and untinted; the answer is the colour that the
// canvas draws, here the town map's sky, tinted for the time of day.
TEST_F(PlaytestNode, ACanvasPictureIsReportedInTheColourItIsDrawn) {
    Open(20);
    engine::Node* sky = engine::Node::FindInScene("Canvas/UILayer/MapView/Sky");
    ASSERT_NE(sky, nullptr);
    const engine::Color& drawn = sky->GetComponent<engine::UIImage>()->color;
    ASSERT_NE(drawn.b, 1.0f) << "the sky is tinted";
    nlohmann::ordered_json answer = Run("node ui:MapView/Sky");
    EXPECT_EQ(answer["sprite"], "Sky");
    EXPECT_FLOAT_EQ(answer["color"][0].get<float>(), drawn.r);
    EXPECT_FLOAT_EQ(answer["color"][1].get<float>(), drawn.g);
    EXPECT_FLOAT_EQ(answer["color"][2].get<float>(), drawn.b);
}

}  // namespace
