/*
 * Plays the operating display's games through a driver that feeds finger events frame by frame.
 * Start builds the driver and EnterSurgery finds the display, and both must come before anything
 * else, since the other helpers go through those two pointers. TouchPointOf picks a point where a
 * finger would really reach a part, and Down, Slide and Up turn it into a drag. The Play methods
 * finish a whole game, while HalfWay finishes one piece where there are several and leaves finger
 * 0 down on the next. Failures inside the helpers are recorded in the running test, and those that
 * return a value still return one, so a caller may go on after a failure.
 */
#include "operation_playtest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/item_script_type_const.h"
#include "operation/game1_component.h"
#include "operation/game2_component.h"
#include "operation/game3_component.h"
#include "operation/game4_component.h"
#include "operation/game5_component.h"
#include "operation/game6_component.h"
#include "operation/game7_component.h"
#include "operation/germ_object.h"
#include "operation/main_component.h"
#include "operation/needle_object.h"

namespace {

// 9.5 units at 5 a second take 1.9 seconds, so about 0.6 seconds are left over for the display to
// come to rest.
constexpr double SLIDE_SECONDS = 2.5;  // the display comes down 9.5 units at 5 a second
constexpr int TOUCH_SAMPLES = 7;       // a side of the grid of points tried on a collider

// Falls back from the collider's centre to the node's position, and to the origin for a null part.
glm::vec2 Centre(const engine::Node* part) {
    auto* collider = part ? part->GetComponent<engine::Collider>() : nullptr;
    return collider ? collider->WorldCentre() : glm::vec2(part ? part->Position() : glm::vec3(0.0f));
}

}  // namespace

// The old driver is reset before the new one is made, because make_unique alone would build the
// second game while the first still lives. The display pointer belongs to the old game, so it is
// cleared too, and EnterSurgery sets it again.
void OperationPlaytest::Start(unsigned long long seed) {
    playtest::DriverOptions options;
    options.seed = seed;
    options.resourcesFolder = MENDWELL_RESOURCES;
    driver.reset();  // one game at a time
    display = nullptr;
    driver = std::make_unique<playtest::Driver>(options);
    EnterSurgery();
}

void OperationPlaytest::EnterSurgery() {
    Run("scene " + std::to_string(SURGERY_FLOOR));
    // The cast gives null both when the item is missing and when it was built as another kind; the
    // assertion catches either before the node is used.
    display = dynamic_cast<OperationDisplayerItem*>(Scene::Get().GetItemById("operation_displayer"));
    ASSERT_NE(display, nullptr) << "the operating display is not built as its kind";
    Run("camera " + std::to_string(display->GetNode()->Position().x));
}

void OperationPlaytest::OpenDisplay() {
    display->OpenDisplayer();
    Wait(SLIDE_SECONDS);
    ASSERT_NE(ShownAs<MainComponent>(), nullptr);
}

void OperationPlaytest::Run(const std::string& line) {
    // A missing answer and an answer without "ok" both count as failed, and the line is named in
    // the message.
    auto answer = driver->Run(line);
    EXPECT_TRUE(answer && answer->value("ok", false)) << line << ": " << (answer ? answer->dump() : "nothing");
}

void OperationPlaytest::Wait(double seconds) {
    // Rounded to the nearest frame, since a quotient such as 5.9999 would lose a frame if it were
    // cut off.
    driver->Frames(static_cast<int>(std::lround(seconds / playtest::Driver::FRAME_SECONDS)));
}

engine::Node* OperationPlaytest::Part(const std::string& path) const {
    return Shown() ? Shown()->GetNode()->Find(path) : nullptr;
}

// Tries up to 49 points and accepts the first where the wanted collider is the topmost hit among
// the shown content's parts. The check depends on how the parts lie now, so callers ask again
// after a piece has moved.
glm::vec2 OperationPlaytest::TouchPointOf(const engine::Node* part, int layer) const {
    auto* collider = part ? part->GetComponent<engine::Collider>() : nullptr;
    if (!collider || !Shown()) {
        ADD_FAILURE() << "no collider to touch on " << (part ? part->Name() : "nothing");
        return glm::vec2(0.0f);
    }
    auto corners = collider->WorldCorners();
    for (int i = 0; i < TOUCH_SAMPLES * TOUCH_SAMPLES; ++i) {
        // From the middle outwards, so that a free centre is taken first.
        int ring = i == 0 ? 0 : 1;
        // Index 0 stands for the centre; the others run row by row from corner 0. Index 8 is
        // column 1, row 1, which gives u = v = 1.5 / 7, about 0.21. The added half keeps the
        // samples off the edges, between about 0.07 and 0.93.
        int column = i % TOUCH_SAMPLES, row = i / TOUCH_SAMPLES;
        float u = (static_cast<float>(column) + 0.5f) / TOUCH_SAMPLES;
        float v = (static_cast<float>(row) + 0.5f) / TOUCH_SAMPLES;
        if (ring == 0) u = v = 0.5f;
        // Walks along the two edges that meet in corner 0, so the grid turns and stretches with
        // the collider.
        glm::vec2 at = corners[0] + (corners[1] - corners[0]) * u + (corners[3] - corners[0]) * v;
        for (const auto& hit : engine::PhysicsWorld::Raycast(at, glm::vec2(0.0f), 15.0f, engine::LayerBit(layer))) {
            // Hits outside the shown content, such as the display around it, do not count as
            // cover.
            if (!hit.collider->GetNode()->IsDescendantOf(Shown()->GetNode())) continue;
            if (hit.collider == collider) return at;
            // Another part of the game lies on top here, so a finger would take that one; the next
            // sample is tried.
            break;
        }
    }
    ADD_FAILURE() << part->Name() << " cannot be touched anywhere";
    return Centre(part);
}

void OperationPlaytest::Tap(glm::vec2 at, int finger) {
    Down(at, finger);
    Up(at, finger);
}

// The stop condition is asked after each move, so the finger rests at the point where it came
// true, and that point must be used for the following Up or Slide.
glm::vec2 OperationPlaytest::Slide(glm::vec2 from, glm::vec2 to, const std::function<bool()>& stop, int finger) {
    float length = glm::length(to - from);
    // A way of 0.12 units is 2.4 steps, rounded up to 3 of 0.04 each, so no step is longer than
    // STEP. A way of zero still makes one move and avoids dividing by zero.
    int steps = std::max(1, static_cast<int>(std::ceil(length / STEP)));
    glm::vec2 at = from;
    for (int i = 1; i <= steps; ++i) {
        // Reckoned from the start each time, so rounding does not add up and the last step lands
        // on the target.
        at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        Move(at, finger);
        if (stop && stop()) break;
    }
    return at;
}

// The menu's entries are nodes named by their number. The menu must be showing, or the entry is
// not found and the assertion ends this helper.
void OperationPlaytest::OpenGame(int k) {
    engine::Node* entry = Part(std::to_string(k));
    ASSERT_NE(entry, nullptr) << "menu entry " << k;
    Tap(TouchPointOf(entry));
    ASSERT_EQ(display->GetType(), OperationDisplayerItem::GameType(k));
}

void OperationPlaytest::BackToMenu() {
    engine::Node* back = Part("BtnBack");
    ASSERT_NE(back, nullptr);
    Tap(TouchPointOf(back));
    ASSERT_NE(ShownAs<MainComponent>(), nullptr);
}

std::vector<std::string> OperationPlaytest::Sounds() {
    auto answer = driver->Run("log");
    return answer ? (*answer)["sounds"].get<std::vector<std::string>>() : std::vector<std::string>{};
}

void OperationPlaytest::Picture(const std::string& name) {
    // Without the variable nothing is run, so pictures cost nothing in an ordinary run.
    if (const char* pictures = std::getenv("MENDWELL_PICTURES"))
        Run("shot " + std::string(pictures) + "/" + name + ".png");
}

int OperationPlaytest::PlayGame(int k, const std::string& name) {
    switch (k) {
        case 1:
            return PlayGerms(name);
        case 2:
            return PlayStitches(name);
        case 3:
            return PlayWiping(name);
        // Games 4 and 8 share Game4Component, so one method plays both.
        case 4:
        case 8:
            return PlayTiles(name);
        case 5:
            return PlayPairs(name);
        case 6:
            return PlayInjection(name);
        case 7:
            return PlayPins(name);
        default:
            ADD_FAILURE() << "no game " << k;
            return 0;
    }
}

// The germs are gathered once before the first tap, and that count is the result. A second search
// after the wait shows which are left; the old pointers are not followed after it.
int OperationPlaytest::PlayGerms(const std::string& name) {
    std::vector<GermObject*> germs;
    Shown()->GetNode()->GetComponentsInChildren(germs);
    Picture(name + "_start");
    for (size_t i = 0; i < germs.size(); ++i) {
        Tap(TouchPointOf(germs[i]->GetNode()));
        EXPECT_TRUE(germs[i]->IsPlayAnim());
        // Halves are cut down: with 5 germs the picture is taken after the second tap.
        if (i + 1 == germs.size() / 2) {
            Wait(1.0);
            Picture(name + "_half");
        }
    }
    Wait(2.6);
    std::vector<GermObject*> left;
    Shown()->GetNode()->GetComponentsInChildren(left);
    EXPECT_TRUE(left.empty()) << left.size() << " germs are still there";
    Picture(name + "_end");
    return static_cast<int>(germs.size());
}

int OperationPlaytest::PlayStitches(const std::string& name) {
    auto* game = ShownAs<Game2Component>();
    constexpr int NEEDED[] = {Game2Component::WOUND_1_NUM, Game2Component::WOUND_2_NUM, Game2Component::WOUND_3_NUM};
    Picture(name + "_start");
    for (int w = 1; w <= Game2Component::WOUND_COUNT; ++w) {
        engine::Node* wound = Part("Wound" + std::to_string(w));
        for (int s = 0; s < NEEDED[w - 1]; ++s) {
            // Stitches spread along the wound, where a finger would put them.
            float along = (static_cast<float>(s) + 0.5f) / static_cast<float>(NEEDED[w - 1]) - 0.5f;
            // The point is in the wound's own space, so the row follows its turn and size. Four
            // stitches would go to -0.375, -0.125, 0.125 and 0.375 along it.
            glm::vec2 at = wound->TransformPoint(glm::vec2(along, 0.0f));
            Tap(at);
        }
        EXPECT_EQ(game->Stitches(w), static_cast<size_t>(NEEDED[w - 1])) << "wound " << w;
        EXPECT_TRUE(wound->Find("Complete")->ActiveSelf()) << "wound " << w;
        if (w == 2) Picture(name + "_half");
    }
    Picture(name + "_end");
    return Game2Component::WOUND_COUNT;
}

// One long drag: the ball is taken once and carried from wound to wound, and the finger lifts only
// after the last.
int OperationPlaytest::PlayWiping(const std::string& name) {
    auto* game = ShownAs<Game3Component>();
    engine::Node* ball = Part("CottonBall");
    Picture(name + "_start");
    glm::vec2 finger = TouchPointOf(ball);
    glm::vec2 grip = finger - glm::vec2(ball->Position());  // where on the ball the finger holds it
    Down(finger);
    for (int w = 1; w <= Game3Component::WOUND_COUNT; ++w) {
        engine::Node* wound = Part("Wound" + std::to_string(w));
        // Adding the grip puts the ball's own position, not the finger, on the wound.
        glm::vec2 centre = glm::vec2(wound->Position()) + grip;
        finger = Slide(finger, centre);
        // Strokes swing 0.3 to either side of the wound until its dirt is gone. The dirt is read
        // between strokes, and the limit of 100 ends the loop if it does not go down, leaving the
        // check below to report it.
        for (int rub = 0; rub < 100 && game->Dirt(w) > 0; ++rub)
            finger = Slide(finger, centre + glm::vec2(rub % 2 == 0 ? 0.3f : -0.3f, 0.0f));
        EXPECT_FLOAT_EQ(game->Dirt(w), 0.0f) << "wound " << w;
        if (w == 2) Picture(name + "_half");
    }
    Up(finger);
    Picture(name + "_end");
    return Game3Component::WOUND_COUNT;
}

int OperationPlaytest::PlayTiles(const std::string& name) {
    auto* game = ShownAs<Game4Component>();
    Picture(name + "_start");
    size_t tiles = game->TileCount();
    // At most one round for each tile, so a tile that fails to snap cannot keep the loop running.
    for (size_t round = 0; round < tiles && game->CompleteCount() < tiles; ++round) {
        // The nearest tile not yet in place is never hidden by another that a finger could take.
        engine::Node* top = nullptr;
        for (engine::Node* child : Shown()->GetNode()->Children()) {
            auto* collider = child->GetComponent<engine::Collider>();
            // The length limit tells a tile from its box: "Tile1" has 5 characters, "Tile1Box" has
            // 8. A tile whose collider is switched off can no longer be taken and is passed over.
            if (child->Name().find("Tile") == std::string::npos || child->Name().size() > 5 || !collider ||
                !collider->Enabled())
                continue;
            // A smaller z is nearer to the viewer.
            if (!top || child->WorldZ() < top->WorldZ()) top = child;
        }
        if (!top) {
            ADD_FAILURE() << "no tile left to take";
            return 0;
        }
        engine::Node* box = Part(top->Name() + "Box");
        glm::vec2 finger = TouchPointOf(top);
        Down(finger);
        size_t before = game->CompleteCount();
        // The finger moves by the way from tile to box, so it may hold the tile anywhere. It stops
        // as soon as the count rises, which is the moment the tile snaps.
        finger = Slide(finger, finger + glm::vec2(box->Position() - top->Position()),
                       [&] { return game->CompleteCount() > before; });
        Up(finger);
        EXPECT_EQ(game->CompleteCount(), before + 1) << top->Name() << " did not snap into its box";
        EXPECT_EQ(glm::vec2(top->LocalPosition()), glm::vec2(box->LocalPosition()));
        if (game->CompleteCount() == tiles / 2) Picture(name + "_half");
    }
    Picture(name + "_end");
    return static_cast<int>(tiles);
}

int OperationPlaytest::PlayPairs(const std::string& name) {
    auto* game = ShownAs<Game5Component>();
    struct Pair {
        const char *a, *b;
        float aMin, aMax, bMin, bMax;
    };
    const Pair pairs[] = {{"Tile1A", "Tile1B", Game5Component::MIN_1_A_X, Game5Component::MAX_1_A_X,
                           Game5Component::MIN_1_B_X, Game5Component::MAX_1_B_X},
                          {"Tile2A", "Tile2B", Game5Component::MIN_2_A_X, Game5Component::MAX_2_A_X,
                           Game5Component::MIN_2_B_X, Game5Component::MAX_2_B_X}};
    Picture(name + "_start");
    for (int p = 1; p <= 2; ++p) {
        const Pair& pair = pairs[p - 1];
        engine::Node* a = Part(pair.a);
        engine::Node* b = Part(pair.b);
        // B goes to the middle of the x that both halves can reach, then A slides onto it.
        float meet = (std::max(pair.aMin, pair.bMin) + std::min(pair.aMax, pair.bMax)) / 2;
        auto slideTo = [&](engine::Node* half, float x) {
            glm::vec2 finger = TouchPointOf(half);
            Down(finger);
            // The x values are local to the shown content while fingers move in world units, so
            // the way is scaled. At a scale of 2, a local 0.5 needs 1 unit of finger.
            float dx = (x - half->LocalPosition().x) * Shown()->GetNode()->LossyScale().x;
            finger = Slide(finger, finger + glm::vec2(dx, 0.0f), [&] { return game->IsPairComplete(p); });
            Up(finger);
        };
        slideTo(b, meet);
        // B may already have met A on its way, and then A needs no drag.
        if (!game->IsPairComplete(p)) slideTo(a, b->LocalPosition().x);
        EXPECT_TRUE(game->IsPairComplete(p)) << "pair " << p;
        EXPECT_FLOAT_EQ(a->LocalPosition().x, b->LocalPosition().x) << "pair " << p;
        if (p == 1) Picture(name + "_half");
    }
    Picture(name + "_end");
    return 2;
}

int OperationPlaytest::PlayInjection(const std::string& name) {
    auto* game = ShownAs<Game6Component>();
    engine::Node* syringe = Part("NeedleTubing");
    engine::Node* target = Part("Target");
    Picture(name + "_start");
    glm::vec2 finger = TouchPointOf(syringe);
    Down(finger);
    // The game may snap the syringe before the finger has gone the whole way, so the drag ends
    // once the move counts as complete.
    finger = Slide(finger, finger + glm::vec2(target->Position() - syringe->Position()),
                   [&] { return game->IsMoveComplete(); });
    Up(finger);
    EXPECT_TRUE(game->IsMoveComplete());
    EXPECT_EQ(glm::vec2(syringe->LocalPosition()), glm::vec2(target->LocalPosition()));
    Tap(TouchPointOf(syringe));
    EXPECT_EQ(game->ColorIndex(), 1);
    // Runs COLOR_COUNT further taps, one full round, so the index must come back to the 1 that the
    // first tap gave.
    for (int tap = 2; tap <= Game6Component::COLOR_COUNT + 1; ++tap) Tap(TouchPointOf(syringe));
    EXPECT_EQ(game->ColorIndex(), 1) << "six more taps go round the six colours";
    engine::Node* plunger = syringe->Find("Pole");
    finger = TouchPointOf(plunger);
    Down(finger);
    // The plunger goes down in two drags of one touch, 0.5 and then up to 1.5 more, so that the
    // picture between them shows it part of the way.
    finger = Slide(finger, finger - glm::vec2(0.0f, 0.5f));
    Picture(name + "_half");
    finger = Slide(finger, finger - glm::vec2(0.0f, 1.5f), [&] { return game->IsComplete(); });
    Up(finger);
    EXPECT_TRUE(game->IsComplete());
    EXPECT_FLOAT_EQ(game->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(plunger->LocalPosition().y, Game6Component::PLUNGER_EMPTY_Y);
    // Empty, it takes no more colours.
    Tap(TouchPointOf(syringe));
    EXPECT_EQ(game->ColorIndex(), 1);
    Picture(name + "_end");
    return 1;
}

int OperationPlaytest::PlayPins(const std::string& name) {
    auto* game = ShownAs<Game7Component>();
    std::vector<NeedleObject*> pins;
    Shown()->GetNode()->GetComponentsInChildren(pins);
    EXPECT_EQ(static_cast<int>(pins.size()), game->NeedleCount());
    Picture(name + "_start");
    for (size_t i = 0; i < pins.size(); ++i) {
        engine::Node* pin = pins[i]->GetNode();
        // Pins may be turned, so the pull follows the parent's upward direction in the world
        // instead of the screen's.
        glm::vec2 out = pin->Parent()->TransformDirection(glm::vec2(0.0f, 1.0f));
        glm::vec2 finger = TouchPointOf(pin);
        Down(finger);
        // Aims half as far again as TOTAL_Y, so that the pull does not fall just short; the stop
        // ends it once the pin is out.
        finger = Slide(finger, finger + out * (NeedleObject::TOTAL_Y * 1.5f), [&] { return pins[i]->IsDestroyed(); });
        Up(finger);
        EXPECT_TRUE(pins[i]->IsDestroyed()) << "pin " << i;
        if (i + 1 == pins.size() / 2) Picture(name + "_half");
    }
    Wait(1.3);
    // A pulled pin still has its node, which is switched off after the wait, so these pointers can
    // be followed here.
    for (NeedleObject* pin : pins) EXPECT_FALSE(pin->GetNode()->ActiveSelf());
    Picture(name + "_end");
    return static_cast<int>(pins.size());
}

// Changes a copy and gives it to this item alone; the record it had before may be shared, and
// changing that in place would turn its other holders into characters too.
void OperationPlaytest::MakePatient(BaseItem* item) {
    auto record = std::make_shared<ItemData>(*item->itemData());
    record->scriptType = ItemScriptTypeConst::CHARACTER;
    item->Archive().itemData = record;
}

// Each cast is null unless that game is showing, so the menu, an empty display and games 1 to 3
// answer false. Game 8 answers through Game4Component.
bool OperationPlaytest::Holding() const {
    if (auto* tiles = ShownAs<Game4Component>()) return tiles->IsHolding();
    if (auto* pairs = ShownAs<Game5Component>()) return pairs->IsHolding();
    if (auto* injection = ShownAs<Game6Component>()) return injection->IsHolding();
    if (auto* pins = ShownAs<Game7Component>()) return pins->IsHolding();
    return false;
}

glm::vec2 OperationPlaytest::HoldPiece(int k) {
    engine::Node* piece = nullptr;
    glm::vec2 pull{0.3f, 0.2f};
    if (k == 4 || k == 8) {
        // The same choice as in PlayTiles: the nearest tile that can still be taken.
        for (engine::Node* child : Shown()->GetNode()->Children()) {
            auto* collider = child->GetComponent<engine::Collider>();
            if (child->Name().find("Tile") != std::string::npos && child->Name().size() <= 5 && collider &&
                collider->Enabled() && (!piece || child->WorldZ() < piece->WorldZ()))
                piece = child;
        }
    } else if (k == 5) {
        // Pair 2, because HalfWay completes pair 1 first. The pull is level, as the halves slide
        // along x.
        piece = Part("Tile2B");
        pull = {0.3f, 0.0f};
    } else if (k == 6) {
        piece = Part("NeedleTubing");
        // Once the syringe is in place the plunger below it is the piece to drag, so the result
        // depends on how far the game has been played.
        if (ShownAs<Game6Component>()->IsMoveComplete()) piece = piece->Find("Pole");
        pull = {0.0f, -0.3f};
    } else if (k == 7) {
        std::vector<NeedleObject*> pins;
        Shown()->GetNode()->GetComponentsInChildren(pins);
        // The loop runs on to the last pin still in, whereas HalfWay pulls the first. At least one
        // must be left, as the piece is used right after.
        for (NeedleObject* pin : pins)
            if (!pin->IsDestroyed()) piece = pin->GetNode();
        // Half of TOTAL_Y lifts the pin without pulling it out, so it is still held when the drag
        // ends.
        pull = piece->Parent()->TransformDirection(glm::vec2(0.0f, NeedleObject::TOTAL_Y / 2));
    }
    glm::vec2 finger = TouchPointOf(piece);
    Down(finger);
    finger = Slide(finger, finger + pull);
    EXPECT_TRUE(Holding()) << "game " << k << " holds nothing";
    return finger;
}

// Expects game k freshly opened, and leaves finger 0 down at the returned point, which the caller
// must lift or cancel. The handle is set in game 3 only and is otherwise left as it came.
glm::vec2 OperationPlaytest::HalfWay(int k, engine::Handle<AudioPlayer>& wiping) {
    switch (k) {
        case 1: {
            std::vector<GermObject*> germs;
            Shown()->GetNode()->GetComponentsInChildren(germs);
            Tap(TouchPointOf(germs[0]->GetNode()));
            // As long as PlayGerms waits for its last germ, so the first is finished before the
            // second is touched.
            Wait(2.6);
            glm::vec2 finger = TouchPointOf(germs[1]->GetNode());
            Down(finger);
            return finger;
        }
        case 2: {
            // All the stitches go to the middle of the wound; spreading them matters only for
            // PlayStitches.
            for (int s = 0; s < Game2Component::WOUND_3_NUM; ++s) Tap(glm::vec2(Part("Wound3")->Position()));
            glm::vec2 finger = glm::vec2(Part("Wound1")->Position());
            Down(finger);
            return finger;
        }
        case 3: {
            auto* game = ShownAs<Game3Component>();
            engine::Node* ball = Part("CottonBall");
            glm::vec2 finger = TouchPointOf(ball);
            glm::vec2 grip = finger - glm::vec2(ball->Position());
            Down(finger);
            glm::vec2 centre = glm::vec2(Part("Wound1")->Position()) + grip;
            finger = Slide(finger, centre);
            for (int rub = 0; rub < 100 && game->Dirt(1) > 0; ++rub)
                finger = Slide(finger, centre + glm::vec2(rub % 2 == 0 ? 0.3f : -0.3f, 0.0f));
            // Wound 1 is done, so the ball goes on to wound 2 and makes one more stroke there, to
            // be caught in the act of wiping.
            finger = Slide(finger, glm::vec2(Part("Wound2")->Position()) + grip);
            finger = Slide(finger, finger + glm::vec2(0.3f, 0.0f));
            EXPECT_TRUE(game->IsWiping());
            // A handle lets the caller ask later whether the player still exists.
            wiping.Reset(game->WipePlayer());
            return finger;
        }
        case 4:
        case 8: {
            auto* game = ShownAs<Game4Component>();
            engine::Node* tile = nullptr;
            // Colliders are not asked about here because no tile is in place yet; HoldPiece does
            // ask, and so takes the next tile.
            for (engine::Node* child : Shown()->GetNode()->Children())
                if (child->Name().find("Tile") != std::string::npos && child->Name().size() <= 5 &&
                    (!tile || child->WorldZ() < tile->WorldZ()))
                    tile = child;
            glm::vec2 finger = TouchPointOf(tile);
            Down(finger);
            finger = Slide(finger, finger + glm::vec2(Part(tile->Name() + "Box")->Position() - tile->Position()),
                           [&] { return game->CompleteCount() > 0; });
            Up(finger);
            return HoldPiece(k);
        }
        case 5: {
            auto* game = ShownAs<Game5Component>();
            engine::Node* a = Part("Tile1A");
            engine::Node* b = Part("Tile1B");
            glm::vec2 finger = TouchPointOf(b);
            Down(finger);
            // B goes all the way to where A stands, so one drag completes the pair, unlike the
            // meeting in the middle in PlayPairs.
            float dx = (a->LocalPosition().x - b->LocalPosition().x) * Shown()->GetNode()->LossyScale().x;
            finger = Slide(finger, finger + glm::vec2(dx, 0.0f), [&] { return game->IsPairComplete(1); });
            Up(finger);
            EXPECT_TRUE(game->IsPairComplete(1));
            return HoldPiece(k);
        }
        case 6: {
            auto* game = ShownAs<Game6Component>();
            engine::Node* syringe = Part("NeedleTubing");
            glm::vec2 finger = TouchPointOf(syringe);
            Down(finger);
            finger = Slide(finger, finger + glm::vec2(Part("Target")->Position() - syringe->Position()),
                           [&] { return game->IsMoveComplete(); });
            Up(finger);
            // The syringe is in place now, so this takes the plunger.
            return HoldPiece(k);
        }
        case 7: {
            std::vector<NeedleObject*> pins;
            Shown()->GetNode()->GetComponentsInChildren(pins);
            engine::Node* pin = pins[0]->GetNode();
            glm::vec2 finger = TouchPointOf(pin);
            Down(finger);
            finger = Slide(finger, finger + pin->Parent()->TransformDirection(glm::vec2(0.0f, 0.3f)),
                           [&] { return pins[0]->IsDestroyed(); });
            Up(finger);
            // The same wait as in PlayPins, after which a pulled pin is switched off and cannot
            // lie over the next one.
            Wait(1.3);
            return HoldPiece(k);
        }
        default:
            ADD_FAILURE() << "no game " << k;
            return glm::vec2(0.0f);
    }
}
