/*
 * Checks the drawing surface by itself first, then inside a board item. The PaintCanvas tests
 * paint on small canvases and compare the whole set of changed pixels with one worked out here, so
 * a pixel too many fails as surely as one too few. The PaintBoardRecords tests start boards from
 * archive records, good and damaged, and call the touch methods directly to see who may draw and
 * how often the pixels are sent to the screen. A stored drawing has to match the canvas in its
 * exact number of bytes.
 */
#include <set>
#include <string>
#include <utility>

#include "../items/item_scene.h"
#include "data/archive_object.h"
#include "data/compressor.h"
#include "framework/consts/attribute_name.h"
#include "kinds/everyday/paint/paint_board_item.h"
#include "kinds/everyday/paint/paint_canvas.h"

// The paint board's drawing: the round stamp, the dotted walk of a long stroke, the wipe, and what a stored drawing
// that is no drawing of this board gives.
namespace {

constexpr Color32 BLUE{0x34, 0x79, 0xb8, 255};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr int R = PaintCanvas::BRUSH_SIZE;

std::set<std::pair<int, int>> Painted(const PaintCanvas& canvas) {
    std::set<std::pair<int, int>> painted;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.At(x, y) != WHITE) painted.insert({x, y});
    return painted;
}

/// The stamp's pixels about a centre: offsets from -R to R - 1 each way, nearer than R.
std::set<std::pair<int, int>> Dot(int cx, int cy, int width, int height) {
    std::set<std::pair<int, int>> dot;
    for (int ty = -R; ty < R; ++ty)
        for (int tx = -R; tx < R; ++tx)
            if (tx * tx + ty * ty < R * R && cx + tx >= 0 && cx + tx < width && cy + ty >= 0 && cy + ty < height)
                dot.insert({cx + tx, cy + ty});
    return dot;
}

struct PaintBoardRecords : ItemScene {
    // The drawing has to be in the record before Start hands it to the board. Null means that the
    // prefab could not be copied, so callers assert the result first.
    PaintBoardItem* Board(const std::string& pixels) {
        auto config = Config("paint_board", [](ItemData& c) {
            c.scriptType = ItemScriptTypeConst::PAINT_BOARD;
            c.canDrag = false;
            c.canTouch = true;
            c.color = BLUE;
        });
        engine::Node* own = Copy("prefabs/model/paint_board", {0.0f, 4.0f});
        if (!own) return nullptr;
        auto record = ItemArchiveData::CreateBasicData(config, 0, 0.0f, 4.0f);
        record->pixels = pixels;
        auto* board = own->AddComponent<PaintBoardItem>();
        Start(board, record);
        return board;
    }
    static std::string Compressed(const std::string& bytes) { return Compressor::CompressToString(bytes); }
};

}  // namespace

TEST(PaintCanvas, AStampIsARoundDotCutByTheEdgesAndAShortMoveStampsOnlyItsEnd) {
    PaintCanvas canvas;
    canvas.Reset(40, 30);
    canvas.Paint({20, 15}, {20, 15}, BLUE);
    EXPECT_EQ(Painted(canvas), Dot(20, 15, 40, 30));
    EXPECT_EQ(canvas.At(20 - R, 15), WHITE) << "the rim is not painted";
    EXPECT_EQ(canvas.At(20 + R - 1, 15), BLUE);

    canvas.Reset(40, 30);
    canvas.Paint({0, 0}, {0, 0}, BLUE);
    EXPECT_EQ(Painted(canvas), Dot(0, 0, 40, 30)) << "a dot at a corner is a quarter";
    canvas.Reset(40, 30);
    // Only negative offsets land inside here, while at (0, 0) only zero and positive ones do. With
    // R at 5 that makes 13 pixels at this corner and 22 at the other.
    canvas.Paint({40, 30}, {40, 30}, BLUE);
    EXPECT_EQ(Painted(canvas), Dot(40, 30, 40, 30)) << "and so at the far corner, just past the last pixel";

    canvas.Reset(40, 30);
    // The distance is exactly R, the longest move that still leaves its start unstamped: with R at
    // 5, only x = 11 to 19 turn blue on row 10.
    canvas.Paint({10, 10}, {10 + R, 10}, BLUE);
    EXPECT_EQ(Painted(canvas), Dot(10 + R, 10, 40, 30)) << "a move of up to a radius stamps its end";
}

TEST(PaintCanvas, ALongStrokeStampsEveryThirdPointOfItsWalkWhichReadsAsAnUnbrokenLine) {
    PaintCanvas canvas;
    canvas.Reset(60, 30);
    canvas.Paint({2, 10}, {32, 10}, BLUE);
    // The walk has the points x = 2 to 32, and its last stamp falls on x = 31, one short of the
    // end. A stamp reaches 4 pixels each way on its own row, so the blue runs from 4 - 4 = 0 to 31
    // + 4 = 35.
    std::set<std::pair<int, int>> expected;
    for (int x = 4; x <= 32; x += 3) expected.merge(Dot(x, 10, 60, 30));  // the 3rd, 6th ... of the 31 points
    EXPECT_EQ(Painted(canvas), expected);
    for (int x = 0; x <= 35; ++x) EXPECT_EQ(canvas.At(x, 10), BLUE) << x;
    EXPECT_EQ(canvas.At(36, 10), WHITE);

    canvas.Reset(60, 30);
    canvas.Paint({50, 2}, {10, 25}, BLUE);
    EXPECT_EQ(canvas.At(30, 13), BLUE) << "a slanting stroke backwards too";
    EXPECT_EQ(canvas.At(50, 25), WHITE);
}

TEST(PaintCanvas, AWipeWhitensItsColumnsAndRowsUpToButNotIncludingItsEndAndAnEmptyOneNothing) {
    PaintCanvas canvas;
    canvas.Reset(20, 20);
    // A grid of 25 stamps 4 apart leaves no gap: the worst-placed pixel, (19, 19), lies 3 and 3
    // from (16, 16), and 9 + 9 = 18 is below 5 * 5 = 25.
    for (int x = 0; x < 20; x += 4)
        for (int y = 0; y < 20; y += 4) canvas.Paint({x, y}, {x, y}, BLUE);
    ASSERT_EQ(Painted(canvas).size(), 400u) << "painted all over";
    canvas.DrawRect({5, 5}, {10, 8});
    std::set<std::pair<int, int>> wiped;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (canvas.At(x, y) == WHITE) wiped.insert({x, y});
    std::set<std::pair<int, int>> expected;
    for (int y = 5; y < 8; ++y)
        for (int x = 5; x < 10; ++x) expected.insert({x, y});
    EXPECT_EQ(wiped, expected);
    canvas.DrawRect({10, 8}, {5, 5});
    canvas.DrawRect({15, 15}, {25, 25});
    EXPECT_EQ(canvas.At(12, 12), BLUE) << "an empty range wipes nothing";
    EXPECT_EQ(canvas.At(19, 19), WHITE) << "a wipe past the edge stops there";
}

TEST_F(PaintBoardRecords, AStoredDrawingThatIsNoDrawingOfThisBoardLeavesItWhiteAndShowingItsOwnPicture) {
    PaintBoardItem* fresh = Board("");
    ASSERT_TRUE(fresh);
    const int width = fresh->Canvas().Width(), height = fresh->Canvas().Height();
    ASSERT_GT(width, 0);
    const std::string white(static_cast<size_t>(width) * height * PaintCanvas::BYTES_PER_PIXEL, '\xff');
    // The last two pass through the compressor, so they unpack properly and fail on length alone:
    // one is far too short, the other a single byte too long.
    for (const std::string& damaged : {std::string("not Base64 at all ***"), std::string("aGVsbG8="),
                                       Compressed("short"), Compressed(white + "x")}) {
        PaintBoardItem* board = Board(damaged);
        ASSERT_TRUE(board);
        EXPECT_EQ(std::string(board->Canvas().Pixels().begin(), board->Canvas().Pixels().end()), white) << damaged;
        EXPECT_FALSE(board->ShowsDrawing()) << damaged;
    }

    std::string drawing = white;
    drawing[0] = '\x34', drawing[1] = '\x79', drawing[2] = '\xb8';
    PaintBoardItem* stored = Board(Compressed(drawing));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Canvas().At(0, 0), BLUE);
    EXPECT_TRUE(stored->ShowsDrawing()) << "a stored drawing shows at once";

    ArchiveObject packed;
    stored->PackData(packed);
    EXPECT_EQ(Compressor::UncompressToBytes(packed.GetText(AttributeName::PIXELS)), drawing);
    EXPECT_EQ(packed.GetInt(AttributeName::COLOR_B), BLUE.b);
}

TEST_F(PaintBoardRecords, HoweverManyStampsAFrameDrawsTheDrawingGoesToTheScreenOnceAndAtRestNotAtAll) {
    PaintBoardItem* board = Board("");
    ASSERT_TRUE(board);
    glm::vec2 centre = glm::vec2(board->Model()->Find("Paper")->Position());
    // Starting up may send the picture too, so the count is taken only after two frames have gone
    // by.
    Frames(2);
    int before = board->Uploads();
    TouchEventData finger{centre, false, 3};
    board->PaintDown(finger, BLUE);
    // No frame passes between these calls, so the press and its ten moves share the single upload
    // of the next frame.
    for (int move = 1; move <= 10; ++move) {
        finger.curPos.x += 0.05f;
        board->PaintMove(finger, BLUE);
    }
    Frames(1);
    EXPECT_EQ(board->Uploads(), before + 1);
    Frames(10);
    EXPECT_EQ(board->Uploads(), before + 1) << "a board at rest sends nothing";

    TouchEventData other{centre + glm::vec2(0.0f, 0.5f), false, 4};
    // This finger is turned away while the first one is down. It gets in only by a new PaintDown
    // after the first one's PaintUp.
    board->PaintDown(other, WHITE);
    board->PaintMove(other, WHITE);
    board->PaintUp(finger, BLUE);
    board->PaintDown(other, BLUE);
    EXPECT_EQ(board->Canvas().At(board->PixelAt(other.curPos).x, board->PixelAt(other.curPos).y), BLUE)
        << "the other finger draws only once the first is up";
}
