/*
 * Plays the painting through the driver's text commands and judges it by the pixels of the board's
 * canvas. World positions, measured from the middle of the paper, go out as finger commands, and
 * At turns such positions into pixels to read back. The first test draws with bare fingers; the
 * second carries the brush and then the sponge, with the finger's path shifted so that the tool
 * and not the finger follows the wanted line. Open starts the scene anew, so the board is looked
 * up again after it, while plain coordinates stay good.
 */
#include <string>

#include "data/color32.h"
#include "engine/physics/collider.h"
#include "kind_playtest.h"
#include "kinds/everyday/paint/paint_board_item.h"

// The nursery's drawing board under real fingers, the brush and the sponge carried across it, and the drawing found
// again after a restart.
namespace {

constexpr int NURSERY = 4;
constexpr Color32 FINGER_BLUE{0x34, 0x79, 0xb8, 255};  // the board's configured colour
constexpr Color32 BRUSH_PINK{0xff, 0x7b, 0x72, 255};   // the brush's
constexpr Color32 PAPER_WHITE{255, 255, 255, 255};
constexpr float STROKE_STEP = 0.05f;  // units a finger moves in a frame
constexpr float BOARD_REACH = 1.4f;   // units from the board's middle to below its frame

struct PaintPlayed : KindPlaytest {
    // Looked up on each call, so that Centre and At follow the board of the scene that is open
    // now.
    PaintBoardItem* Board() { return Item<PaintBoardItem>("paint_board"); }
    glm::vec2 Centre() { return glm::vec2(Board()->Model()->Find("Paper")->Position()); }
    void Finger(const char* what, int finger, glm::vec2 at) {
        Run(std::string(what) + " " + std::to_string(finger) + " " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
    /// A finger drawn in a straight line, a frame a step.
    void Stroke(int finger, glm::vec2 from, glm::vec2 to) {
        Finger("down", finger, from);
        // The count is rounded down and the path then divided by it, so the last move lands on
        // `to`. A distance under STROKE_STEP gives 0 steps: the loop is skipped, nothing is
        // divided by 0, and the finger goes down and up at `from`.
        int steps = static_cast<int>(glm::length(to - from) / STROKE_STEP);
        for (int step = 1; step <= steps; ++step)
            Finger("move", finger, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        Run("up " + std::to_string(finger));
    }
    Color32 At(glm::vec2 world) {
        glm::ivec2 pixel = Board()->PixelAt(world);
        return Board()->Canvas().At(pixel.x, pixel.y);
    }
};

}  // namespace

TEST_F(PaintPlayed, AFingerDrawsInTheBoardsColourOneFingerAtATimeAndTheDrawingIsThereAfterARestart) {
    Open(NURSERY);
    PaintBoardItem* board = Board();
    ASSERT_TRUE(board);
    Run("camera " + std::to_string(Centre().x));
    EXPECT_FALSE(board->ShowsDrawing()) << "a new board shows its own picture";
    Picture("paint_board_new");
    glm::vec2 centre = Centre();
    float cameraBefore = Run("items")["camera"];

    Run("tap " + std::to_string(centre.x - 0.6f) + "," + std::to_string(centre.y + 0.4f));
    EXPECT_EQ(At(centre + glm::vec2(-0.6f, 0.4f)), FINGER_BLUE) << "a tap leaves a dot";
    EXPECT_EQ(At(centre + glm::vec2(-0.6f + 0.08f, 0.4f)), PAPER_WHITE) << "of a radius of five pixels";
    EXPECT_TRUE(board->ShowsDrawing());

    // Finger 0 stays down, low on the board, while finger 1 makes a whole stroke along the middle.
    // The two rows differ, so finger 0's own dot cannot upset the check.
    Finger("down", 0, centre + glm::vec2(-0.8f, -0.3f));
    Stroke(1, centre + glm::vec2(-0.8f, 0.0f), centre + glm::vec2(0.8f, 0.0f));
    Run("up 0");
    EXPECT_EQ(At(centre + glm::vec2(0.2f, 0.0f)), PAPER_WHITE) << "a second finger draws nothing";
    Stroke(0, centre + glm::vec2(-0.8f, -0.3f), centre + glm::vec2(0.8f, -0.3f));
    for (float x = -0.7f; x <= 0.7f; x += 0.1f)
        EXPECT_EQ(At(centre + glm::vec2(x, -0.3f)), FINGER_BLUE) << "the stroke is unbroken at " << x;
    EXPECT_FLOAT_EQ(Run("items")["camera"].get<float>(), cameraBefore) << "drawing does not scroll the place";
    Stroke(0, centre + glm::vec2(0.5f, 0.2f), centre + glm::vec2(3.0f, 0.2f));
    // The stroke ended 3 units right of the middle, well off the paper. PixelAt gives only the row
    // here; the last column is named directly.
    EXPECT_EQ(board->Canvas().At(board->Canvas().Width() - 1, board->PixelAt(centre + glm::vec2(0, 0.2f)).y),
              FINGER_BLUE)
        << "a stroke that leaves the board is kept at its edge";
    Picture("paint_board_drawn");

    Open(NURSERY);
    board = Board();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->ShowsDrawing()) << "the drawing shows at once";
    EXPECT_EQ(At(centre + glm::vec2(0.0f, -0.3f)), FINGER_BLUE);
    EXPECT_EQ(At(centre + glm::vec2(0.0f, 0.6f)), PAPER_WHITE);
    Run("camera " + std::to_string(centre.x));
    Picture("paint_board_restarted");
}

TEST_F(PaintPlayed, TheBrushPaintsItsOwnColourFromItsTipAndTheSpongeWipesAwayWhatItIsCarriedAcross) {
    Open(NURSERY);
    glm::vec2 centre = Centre();
    Run("camera " + std::to_string(centre.x));
    BaseItem* brush = Scene::Get().GetItemById("paint_brush");
    ASSERT_TRUE(brush);
    // Held by its handle, the brush's tip hangs below the finger; the finger draws a line above the board's middle.
    glm::vec2 handle = brush->Coll()->WorldCentre();
    glm::vec2 below = glm::vec2(brush->GetNode()->Position()) - handle;
    Finger("down", 0, handle);
    // The tip is at finger + below, so the finger's path is the wanted line minus below. With a
    // tip 0.5 under the finger, the finger runs 0.5 above the line.
    glm::vec2 from = centre + glm::vec2(-0.6f, 0.0f) - below, to = centre + glm::vec2(0.6f, 0.0f) - below;
    for (int step = 1; step <= 20; ++step) Finger("move", 0, handle + (from - handle) * (step / 20.0f));
    Run("wait 0.5");
    int steps = static_cast<int>(glm::length(to - from) / STROKE_STEP);
    for (int step = 1; step <= steps; ++step)
        Finger("move", 0, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    Run("wait 0.5");
    Run("up 0");
    Run("wait 1");
    for (float x = -0.5f; x <= 0.5f; x += 0.1f)
        EXPECT_EQ(At(centre + glm::vec2(x, 0.0f)), BRUSH_PINK) << "the tip painted the line at " << x;
    // The finger passed the middle at a height of -below.y over the line, so this is the pixel
    // that lay under it.
    EXPECT_EQ(At(centre + glm::vec2(0.0f, -below.y)), PAPER_WHITE) << "not the finger";
    Picture("paint_board_brushed");

    BaseItem* sponge = Scene::Get().GetItemById("board_eraser");
    ASSERT_TRUE(sponge);
    glm::vec2 grip = sponge->Coll()->WorldCentre();
    glm::vec2 foot = glm::vec2(sponge->GetNode()->Position()) - grip;
    Finger("down", 0, grip);
    // Brought up from below the board, so that it wipes a band as wide as itself and nothing beside it.
    glm::vec2 wipe = centre + glm::vec2(-0.2f, -0.1f) - foot;
    glm::vec2 under = glm::vec2(wipe.x, centre.y - BOARD_REACH);
    for (int step = 1; step <= 20; ++step) Finger("move", 0, grip + (under - grip) * (step / 20.0f));
    Run("wait 0.5");
    for (int step = 1; step <= 20; ++step) Finger("move", 0, under + (wipe - under) * (step / 20.0f));
    Run("wait 0.5");
    Run("up 0");
    Run("wait 1");
    // The wiped band lies about x = -0.2 and reaches half the collider's width each way; the
    // second check is 0.1 beyond its right edge. A width of 0.4 would put that at -0.2 + 0.2 + 0.1
    // = 0.1, still on the pink line, which ends at 0.6.
    float half = sponge->Coll()->size.x / 2;
    EXPECT_EQ(At(centre + glm::vec2(-0.2f, 0.0f)), PAPER_WHITE) << "the sponge wiped above where it was";
    EXPECT_EQ(At(centre + glm::vec2(-0.2f + half + 0.1f, 0.0f)), BRUSH_PINK) << "and no wider than itself";
    Picture("paint_board_wiped");
}
