/*
 * Builds small node trees on the fixture's canvas, paints them into a RecordingPainter and checks
 * the recorded quads and text requests, so nothing needs a graphics device. Box makes a node with
 * a UIRect and a UIImage, the test sets fields on its components, ui->Paint draws the tree, and
 * the recorder's lists are read back. Those lists grow with every paint, so a test takes a new
 * painter or clears the list before it paints again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

using namespace engine;
using test_support::RecordingPainter;
using test_support::UIFixture;

namespace {

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area, so
// the corners must run round the outline in order, in either direction. An 80 by 80 quad sums to
// 12800 and gives 6400. A repeated corner, as in a triangle, adds nothing.
float Area(const UIQuad& q) {
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 a = q.corners[i];
        glm::vec2 b = q.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Overlapping quads count twice, so the sum is the covered area as long as the pieces do not
// overlap.
float TotalArea(const std::vector<UIQuad>& quads) {
    float sum = 0.0f;
    for (const UIQuad& q : quads) sum += Area(q);
    return sum;
}

}  // namespace

TEST_F(UIFixture, CanvasesDrawInTreeOrderWithGroupAlphaMultipliedDownTheTree) {
    Node* curtain = Box("LoadingView", canvas, {640, 360}, {1280, 720});
    curtain->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Node* icon = Box("Icon", curtain, {640, 360}, {100, 100});
    icon->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Node* picture = Box("Picture", icon, {50, 50}, {80, 80});
    picture->GetComponent<UIImage>()->color = {1, 1, 1, 0.8f};
    Node* hidden = Box("Hidden", canvas, {100, 100}, {50, 50});
    hidden->SetActive(false);
    Node* top = Box("Top", canvas, {100, 100}, {50, 50});
    top->GetComponent<UIImage>()->color = {0, 1, 0, 1};

    RecordingPainter painter;
    ui->Paint(painter);
    ASSERT_EQ(painter.quads.size(), 4u) << "the inactive node is not drawn";
    EXPECT_FLOAT_EQ(painter.quads[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(painter.quads[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(painter.quads[2].color.a, 0.2f) << "0.5 x 0.5 x the picture's own 0.8";
    EXPECT_EQ(painter.quads[3].color.g, 1.0f) << "drawn last, on top";

    curtain->GetComponent<CanvasGroup>()->alpha = 0.0f;
    painter.quads.clear();
    ui->Paint(painter);
    EXPECT_EQ(painter.quads.size(), 1u) << "a transparent group draws nothing of its subtree";
    // Top spans 75 to 125 both ways, so a hit at (640, 360) has to come from the curtain's
    // subtree.
    EXPECT_TRUE(ui->IsPointerOverUI({640, 360})) << "yet it still takes touches, as a curtain must";
}

TEST_F(UIFixture, FillsShowTheirShareOfTheImage) {
    Node* node = Box("FillBG", canvas, {640, 360}, {200, 100});
    auto* image = node->GetComponent<UIImage>();
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        glm::vec2 expectMin, expectMax;  // bounds of what is drawn
    };
    // The image covers 540..740 by 310..410. A quarter of its 200 width is 50, so origin 0 shows
    // 540..590 and origin 1 shows 690..740. A fifth of its 100 height, taken from the top, is
    // 390..410.
    const std::vector<Case> cases = {
        {FillMethod::Horizontal, 0, 0.25f, {540, 310}, {590, 410}},
        {FillMethod::Horizontal, 1, 0.25f, {690, 310}, {740, 410}},
        {FillMethod::Vertical, 0, 0.5f, {540, 310}, {740, 360}},
        {FillMethod::Vertical, 1, 0.2f, {540, 390}, {740, 410}},
        {FillMethod::Radial, 2, 0.5f, {640, 310}, {740, 410}},  // from the top, clockwise: the right half
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        RecordingPainter painter;
        ui->Paint(painter);
        ASSERT_FALSE(painter.quads.empty());
        // Starts from a drawn corner; a box starting at zero would keep its min at 0 whatever was
        // drawn.
        UIBox drawn{painter.quads[0].corners[0], painter.quads[0].corners[0]};
        for (const UIQuad& q : painter.quads)
            for (glm::vec2 p : q.corners) drawn = {glm::min(drawn.min, p), glm::max(drawn.max, p)};
        EXPECT_NEAR(drawn.min.x, c.expectMin.x, 1e-2f) << static_cast<int>(c.method) << " " << c.origin;
        EXPECT_NEAR(drawn.min.y, c.expectMin.y, 1e-2f) << static_cast<int>(c.method) << " " << c.origin;
        EXPECT_NEAR(drawn.max.x, c.expectMax.x, 1e-2f) << static_cast<int>(c.method) << " " << c.origin;
        EXPECT_NEAR(drawn.max.y, c.expectMax.y, 1e-2f) << static_cast<int>(c.method) << " " << c.origin;
    }
}

TEST_F(UIFixture, ARadialFillCoversItsAmountOfTheRectangle) {
    Node* node = Box("FillBG", canvas, {640, 360}, {200, 100});
    auto* image = node->GetComponent<UIImage>();
    image->fillMethod = FillMethod::Radial;
    for (int origin = 0; origin < 4; ++origin) {
        // 0, 0.125, 0.5 and 1 are whole eighths and exact in binary, so the fmod below picks them
        // out cleanly: 0.125 must cover 2500 of the 20000. Between eighths a wedge's area follows
        // the tangent of its angle, not the angle itself, so there the check is just that
        // something is drawn.
        for (float amount : {0.0f, 0.1f, 0.125f, 0.3f, 0.5f, 0.77f, 1.0f}) {
            image->fillOrigin = origin;
            image->fillAmount = amount;
            RecordingPainter painter;
            ui->Paint(painter);
            // The sweep is even in the picture's own square, so on any rectangle whole eighths are exact.
            if (std::fmod(amount * 8.0f, 1.0f) == 0.0f)
                EXPECT_NEAR(TotalArea(painter.quads), amount * 20000.0f, 0.5f) << origin << " " << amount;
            else
                EXPECT_GT(TotalArea(painter.quads), 0.0f);
            for (const UIQuad& q : painter.quads)
                for (int k = 0; k < 4; ++k) {
                    // Each corner's texture place matches where it lies in the rectangle.
                    EXPECT_NEAR(q.uvs[k].x, (q.corners[k].x - 540.0f) / 200.0f, 1e-4f);
                    // Texture v runs down while canvas y runs up: the top edge at 410 has v 0, the
                    // bottom at 310 has v 1.
                    EXPECT_NEAR(q.uvs[k].y, 1.0f - (q.corners[k].y - 310.0f) / 100.0f, 1e-4f);
                }
        }
    }
}

TEST_F(UIFixture, TextIsLetteredByTheDrawingLayerAndPlacedInItsRectangle) {
    Node* node = Box("Label", canvas, {640, 360}, {300, 100});  // 490..790 by 310..410
    auto* text = node->AddComponent<UIText>();
    text->text = "<b>Hello</b>";
    text->color = Color::FromBytes(82, 156, 255);
    text->wrap = false;
    struct Case {
        UITextAlign align;
        glm::vec2 lowerLeft;  // of the 120 by 20 picture (the fake letters the marks too)
        UITextJustify justify;
    };
    // The recorder counts 12 characters, marks included, at 10 pixels each. Centred on (640, 360),
    // the 120 by 20 picture starts at 640 - 60 and 360 - 10.
    const std::vector<Case> cases = {
        {UITextAlign::TopLeft, {490, 390}, UITextJustify::Left},
        {UITextAlign::Centre, {580, 350}, UITextJustify::Centre},
        {UITextAlign::BottomRight, {670, 310}, UITextJustify::Right},
    };
    for (const Case& c : cases) {
        text->align = c.align;
        RecordingPainter painter;
        ui->Paint(painter);
        // Box gave the node a UIImage, so quads[0] is that image and quads[1] the lettering.
        ASSERT_EQ(painter.quads.size(), 2u);
        EXPECT_NEAR(painter.quads[1].corners[0].x, c.lowerLeft.x, 1e-3f) << static_cast<int>(c.align);
        EXPECT_NEAR(painter.quads[1].corners[0].y, c.lowerLeft.y, 1e-3f) << static_cast<int>(c.align);
        ASSERT_EQ(painter.texts.size(), 1u);
        const UITextStyle& style = painter.texts[0].second;
        EXPECT_EQ(style.justify, c.justify);
        EXPECT_EQ(style.wrapWidth, 0.0f);
        EXPECT_TRUE(style.rich);
        EXPECT_EQ(style.color, text->color) << "the text's own colour goes to the lettering";
        // Multiplying by the text colour again would darken it: 82/255 is about 0.32, its square
        // about 0.10.
        EXPECT_EQ(painter.quads[1].color, (Color{1, 1, 1, 1})) << "and is not laid on a second time";
    }

    text->wrap = true;
    text->fitHeight = true;
    // Pivot and position change together, so the top edge is still at 410. When the height then
    // shrinks from 100 to 20, the rectangle becomes 390..410.
    node->GetComponent<UIRect>()->pivot = {0.5f, 1.0f};
    node->SetLocalPosition(glm::vec2{640, 410});
    text->align = UITextAlign::TopLeft;
    node->AddComponent<CanvasGroup>()->alpha = 0.5f;
    RecordingPainter painter;
    ui->Paint(painter);
    EXPECT_EQ(painter.texts[0].second.wrapWidth, 300.0f) << "wrapped at the rectangle's width";
    EXPECT_EQ(node->GetComponent<UIRect>()->size.y, 20.0f) << "the rectangle took the lettering's height";
    EXPECT_NEAR(LayoutOf(node)->ScreenBounds().max.y, 410.0f, 1e-3f) << "its top stayed where the pivot holds it";
    EXPECT_FLOAT_EQ(painter.quads[1].color.a, 0.5f) << "group alpha reaches the lettering";
}
