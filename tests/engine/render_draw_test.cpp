#include <array>
#include <vector>

#include "engine/render/display.h"
#include "render_fixture.h"

using engine::Color;
using engine::Material;
using engine::Quad;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

}  // namespace

TEST_F(RenderTest, DrawsFarToNearWithTiesInSubmissionOrder) {
    list.Add(ScreenBox(10, 10, 40, 40, RED, -1.0));   // near
    list.Add(ScreenBox(20, 20, 40, 40, BLUE, 2.0));   // far, submitted later
    list.Add(ScreenBox(100, 10, 40, 40, BLUE, 0.5));  // tie: the later one covers
    list.Add(ScreenBox(100, 10, 40, 40, RED, 0.5));
    engine::Image image = Draw();
    EXPECT_EQ(image.At(30, 30), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(image.At(55, 55), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(image.At(120, 30), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(image.At(5, 5), (std::array<uint8_t, 4>{255, 255, 255, 255}));
}
