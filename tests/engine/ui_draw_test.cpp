#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

using namespace engine;
using uitest::RecordingPainter;
using uitest::UIFixture;

namespace {

float Area(const UIQuad& q) {
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        glm::vec2 a = q.corners[i];
        glm::vec2 b = q.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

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
                    EXPECT_NEAR(q.uvs[k].y, 1.0f - (q.corners[k].y - 310.0f) / 100.0f, 1e-4f);
                }
        }
    }
}

TEST(RichText, MarksBecomeSpans) {
    struct Case {
        const char* text;
        std::vector<TextSpan> expected;
    };
    const Color blue = Color::FromBytes(0x52, 0x9c, 0xff);
    const std::vector<Case> cases = {
        {"plain", {{"plain", 30, false, std::nullopt}}},
        {"a<b>bold</b>z", {{"a", 30, false, {}}, {"bold", 30, true, {}}, {"z", 30, false, {}}}},
        {"<size=45><b>big</b></size>", {{"big", 45, true, {}}}},
        {"<color=#529cff><size=40>info</size></color>!", {{"info", 40, false, blue}, {"!", 30, false, {}}}},
        {"</b></size>leftover closes", {{"leftover closes", 30, false, {}}}},
        {"x < y and <i>not ours</i>", {{"x < y and <i>not ours</i>", 30, false, {}}}},
        {"<size=-3>bad size</size>", {{"<size=-3>bad size", 30, false, {}}}},
        {"<color=#12>short</color>", {{"<color=#12>short", 30, false, {}}}},
    };
    for (const Case& c : cases) {
        std::vector<TextSpan> spans = ParseRichText(c.text, 30, true);
        ASSERT_EQ(spans.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.expected[i].text) << c.text;
            EXPECT_EQ(spans[i].size, c.expected[i].size) << c.text;
            EXPECT_EQ(spans[i].bold, c.expected[i].bold) << c.text;
            EXPECT_EQ(spans[i].color, c.expected[i].color) << c.text;
        }
    }
    EXPECT_EQ(ParseRichText("<b>kept</b>", 30, false).front().text, "<b>kept</b>");
}

TEST_F(UIFixture, TextWrapsAtSpacesAndBetweenWideLettersAndAligns) {
    Node* node = Box("Notice", canvas, {640, 360}, {200, 400});
    auto* text = node->AddComponent<UIText>();
    text->fontSize = 20;  // letters 10 wide, lines 20 high
    text->align = TextAlign::TopLeft;
    RecordingPainter painter;

    text->text = "one two three four five";
    auto lines = [&] {
        std::vector<std::string> out;
        for (const UIText::Piece& p : text->Layout(painter, 200)) out.push_back(p.text);
        return out;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{"one two three four", "five"}));
    text->text = "为了向您提供和持续优化定制化的服务";  // 17 wide letters, 20 to a line of 200
    EXPECT_EQ(lines(), (std::vector<std::string>{"为了向您提供和持续优化定制化的服务"}));
    text->fontSize = 40;
    EXPECT_EQ(lines(), (std::vector<std::string>{"为了向您提供和持续优", "化定制化的服务"}));
    text->fontSize = 20;
    text->text = "mail: someone@example.invalid";  // a word wider than the line is broken
    EXPECT_EQ(lines(), (std::vector<std::string>{"mail:", "someone@example.inva", "lid"}));
    text->text = "first\n\nthird";
    const auto& pieces = text->Layout(painter, 200);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].topLeft.y, 40.0f) << "an empty line keeps its height";
    EXPECT_EQ(text->LaidOutHeight(), 60.0f);

    text->text = "ab <b>cd</b>";
    text->align = TextAlign::Centre;
    const auto& centred = text->Layout(painter, 200);
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_EQ(centred[0].topLeft.x, 75.0f) << "a 50-wide line in the middle of 200";
    EXPECT_TRUE(centred[1].font.bold);

    ui->Paint(painter);
    ASSERT_EQ(painter.quads.size(), 3u) << "the box, then one quad for each run";
    EXPECT_NEAR(painter.quads[1].corners[0].x, 540.0f + 75.0f, 1e-3f);
    EXPECT_NEAR(painter.quads[1].corners[0].y, 360.0f - 10.0f, 1e-3f) << "the line is centred upright too";
}
