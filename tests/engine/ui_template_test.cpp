/*
 * Checks that BuildCanvasPart turns a drawn model into canvas parts that keep their drawn places
 * and follow their anchors when the screen size changes. ScreenDrawing assembles a detached tree,
 * running BuildCanvasPart on a node as soon as its sprite and properties are set. The first test
 * clones that tree under a canvas at three screen sizes and reads the copy's bounds, touch order
 * and component settings. The second feeds in unreadable settings and a model with another path,
 * and reads the log and the components.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_template.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_text.h"
#include "support/headless_engine.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

/// Builds a screen drawing's nodes the way the model reader does: each node whole before its children.
struct ScreenDrawing {
    ModelTemplate model;
    NodeTemplate unused;
    // Owns the detached tree. The first test looks at a clone of it, so the drawing itself stays
    // outside the canvas.
    std::unique_ptr<Node> root;

    ScreenDrawing() {
        // Set before BuildCanvasPart runs, because the path decides whether a model is a screen: a
        // model under prefabs/model gets no UIRect in the second test. The path is also quoted in
        // reported problems.
        model.path = "prefabs/ui/scene/mapview";
        root = Node::CreateDetached("mapview");
        BuildCanvasPart(*root, unused, model);
    }
    /// A node drawn with its pivot at `at` units, its sprite `size` units with the pivot at its centre.
    Node* Add(const char* name, Node* parent, glm::vec2 at, glm::vec2 size,
              std::initializer_list<std::pair<const char*, const char*>> properties = {}) {
        Node* node = Node::Create(name, parent);
        node->SetLocalPosition(at);
        // Title and CloseMask pass a zero size and so get no SpriteRenderer; their extent comes
        // from the size property instead.
        if (size.x > 0.0f) {
            auto sprite = std::make_shared<Sprite>();
            sprite->size = size;
            // The pivot is in units from the sprite's corner, so a 1 x 1 sprite has it at (0.5,
            // 0.5) and reaches half a unit to either side of the node.
            sprite->pivot = size * 0.5f;
            node->AddComponent<SpriteRenderer>()->sprite = sprite;
        }
        // Properties have to be in place before BuildCanvasPart, which reads the anchor, size,
        // fill and text settings from them.
        for (const auto& [key, value] : properties) node->SetProperty(key, value);
        BuildCanvasPart(*node, unused, model);
        return node;
    }
};

// The path is relative to the copy, with a slash between levels, as in BtnReset/FillBG.
UIBox Bounds(Node* copy, const char* path) {
    return LayoutOf(copy->Find(path))->ScreenBounds();
}

}  // namespace

TEST(CanvasTemplate, AScreenDrawingKeepsItsPlacesAndFollowsTheEdgesItIsPinnedTo) {
    // Expected lower left corners in pixels, y counted upwards. One unit is 100 pixels, so BtnBack
    // at (0.8, 6.4) with half a unit to each side starts at (30, 590). Title is centred on (640,
    // 660) with a size of 400 x 40 and starts at (440, 640).
    struct Screen {
        glm::ivec2 size;
        glm::vec2 backMin, logoMin, resetMin, titleMin;
    };
    // Drawn on 1280 x 720: the back button at the top left, the logo in the middle, the reset button at the bottom
    // right, a title box along the top.
    const Screen screens[] = {
        {{1280, 720}, {30, 590}, {440, 360}, {1150, 30}, {440, 640}},
        {{1600, 720}, {30, 590}, {600, 360}, {1470, 30}, {600, 640}},
        {{1024, 768}, {30, 638}, {312, 384}, {894, 30}, {312, 688}},
    };
    // An anchor keeps the distance to its edge. BtnBack starts 130 below the top, so on a height
    // of 768 it starts at 638. BtnReset starts 130 from the right, so on a width of 1600 it starts
    // at 1470. Logo has no anchor and moves by half the change: 440 + 160 = 600.
    for (const Screen& s : screens) {
        Engine engine(test_support::HeadlessEngine(s.size));
        // Empties the log, so that the check at the end of the pass sees this screen size's
        // problems alone.
        Log::TakeProblems();
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<UICanvas>();
        ScreenDrawing drawing;
        drawing.Add("Sky", drawing.root.get(), {6.4f, 3.6f}, {12.8f, 7.2f},
                    {{"anchor", "stretch"}, {"raycast", "false"}});
        drawing.Add("BtnBack", drawing.root.get(), {0.8f, 6.4f}, {1.0f, 1.0f}, {{"anchor", "top-left"}});
        drawing.Add("Logo", drawing.root.get(), {6.4f, 4.6f}, {4.0f, 2.0f});
        Node* reset =
            drawing.Add("BtnReset", drawing.root.get(), {12.0f, 0.8f}, {1.0f, 1.0f}, {{"anchor", "bottom-right"}});
        drawing.Add("FillBG", reset, {0.0f, 0.0f}, {1.0f, 1.0f}, {{"fill", "radial"}, {"fill-amount", "0"}});
        drawing.Add(
            "Title", drawing.root.get(), {6.4f, 6.6f}, {0.0f, 0.0f},
            {{"anchor", "top"}, {"size", "400,40"}, {"text", "Town"}, {"font-size", "36"}, {"align", "top-left"}});
        // Added last and without a sprite: the hit property has to make it touchable although it
        // shows nothing.
        drawing.Add("CloseMask", drawing.root.get(), {6.4f, 3.6f}, {0.0f, 0.0f},
                    {{"anchor", "stretch"}, {"size", "1280,720"}, {"hit", "true"}});
        Node* copy = drawing.root->Clone(canvas);

        const glm::vec2 screen(s.size);
        EXPECT_NEAR(Bounds(copy, "Sky").max.x, screen.x, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "Sky").max.y, screen.y, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "BtnBack").min.x, s.backMin.x, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "BtnBack").min.y, s.backMin.y, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "Logo").min.x, s.logoMin.x, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "Logo").min.y, s.logoMin.y, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "BtnReset").min.x, s.resetMin.x, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "BtnReset").min.y, s.resetMin.y, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "BtnReset/FillBG").min.x, s.resetMin.x, 1e-3f) << "children move with their parent";
        EXPECT_NEAR(Bounds(copy, "Title").min.x, s.titleMin.x, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "Title").min.y, s.titleMin.y, 1e-3f) << s.size.x;
        EXPECT_NEAR(Bounds(copy, "CloseMask").Size().x, screen.x, 1e-3f) << s.size.x;

        UISystem ui;
        EXPECT_EQ(ui.GetRaycastObjects({screen.x * 0.5f, screen.y * 0.5f}).front(), copy->Find("CloseMask"))
            << "the invisible touch area lies on top";
        EXPECT_FALSE(copy->Find("Sky")->GetComponent<UIImage>()->raycastTarget);
        EXPECT_FALSE(copy->Find("Logo")->GetComponent<SpriteRenderer>()->Enabled()) << "the world no longer draws it";
        // These values were given as text properties and must arrive as typed fields on the copy,
        // which shows that cloning carries them over.
        EXPECT_EQ(copy->Find("BtnReset/FillBG")->GetComponent<UIImage>()->fillMethod, FillMethod::Radial);
        EXPECT_EQ(copy->Find("BtnReset/FillBG")->GetComponent<UIImage>()->fillAmount, 0.0f);
        auto* title = copy->Find("Title")->GetComponent<UIText>();
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text, "Town");
        EXPECT_EQ(title->fontSize, 36.0f);
        EXPECT_EQ(title->align, UITextAlign::TopLeft);
        EXPECT_TRUE(Log::TakeProblems().empty());
    }
}

TEST(CanvasTemplate, UnreadableSettingsAreReportedAndOtherDrawingsAreLeftAlone) {
    Engine engine(test_support::HeadlessEngine());
    // Quiet logging still keeps the records, so TakeProblems can return them below.
    Log::SetQuiet(true);
    Log::TakeProblems();
    ScreenDrawing drawing;
    // Three unreadable values, one problem for each: the anchor, the fill and the size.
    drawing.Add("Odd", drawing.root.get(), {1, 1}, {1, 1},
                {{"anchor", "middle"}, {"fill", "spiral"}, {"size", "wide"}});
    std::vector<LogRecord> problems = Log::TakeProblems();
    // An assertion rather than an expectation, since the next lines index into the list.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].message.find("prefabs/ui/scene/mapview"), std::string::npos);
    EXPECT_NE(problems[0].message.find("Odd"), std::string::npos);

    ModelTemplate cup;
    cup.path = "prefabs/model/cup";
    std::unique_ptr<Node> root = Node::CreateDetached("cup");
    BuildCanvasPart(*root, drawing.unused, cup);
    EXPECT_FALSE(root->GetComponent<UIRect>()) << "an item's drawing is no canvas part";
}
