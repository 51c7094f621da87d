#include <string>
#include <vector>

#include "characters/baby_item.h"
#include "engine/node.h"
#include "kinds/everyday/care/tooth_brush_item.h"
#include "kinds/kind_playtest.h"
#include "support/played_points.h"

using test_support::Where;
using test_support::Xy;

// The tooth brush under a real finger: it opens the mouth it is held against and sounds there, and only there.
namespace {

constexpr int CLINICS = 2;
constexpr int NURSERY = 4;
constexpr float MOUTH_MIDDLE = -0.05f;       // units from the mouth node to the middle of its trigger
constexpr float AWAY = 1.5f;                 // units: well clear of any mouth
constexpr float CLEAR_OF_THE_CHAIR = 0.15f;  // units left of a brush's middle
constexpr float BETWEEN = 0.5f;              // units between the mouths of two babies side by side

using Mouth = CharacterParts::Face::MouthState;

struct ToothBrushPlayed : KindPlaytest {
    static glm::vec2 MouthOf(CharacterItem* c) {
        return glm::vec2(c->GetFace()->mouth->Position()) + glm::vec2(0.0f, MOUTH_MIDDLE);
    }

    /// The finger, already down on the brush, slides to `to` and rests there a moment.
    void Slide(glm::vec2 to) {
        for (int step = 1; step <= 10; ++step) Run("move 1 " + Xy(finger + (to - finger) * (step / 10.0f)));
        finger = to;
        Run("wait 0.3");
    }
    /// Puts the finger down on the middle of the brush, a little to the left: on the sink its right half stands
    /// before the dentist's chair, which is nearer.
    void Take(ToothBrushItem* brush) {
        finger = glm::vec2(brush->GetNode()->Position()) + glm::vec2(-CLEAR_OF_THE_CHAIR, brushMiddle);
        Run("down 1 " + Xy(finger));
    }
    void LetGo() {
        Run("up 1");
        Run("wait 0.5");
    }

    glm::vec2 finger{0.0f};
    float brushMiddle = 0.8f;  // units above the brush's foot: the middle of its touch box
};

}  // namespace

TEST_F(ToothBrushPlayed, HeldAgainstAMouthItOpensItAndSoundsAndNowhereElse) {
    Open(CLINICS);
    auto* brush = Item<ToothBrushItem>("toothbrush");
    auto* patient = Item<CharacterItem>("C02");
    ASSERT_TRUE(brush && patient);
    Run("camera " + std::to_string(Where(patient).x - 1.0f));
    Sounds();
    Take(brush);
    Slide(Where(brush) + glm::vec2(0.0f, AWAY));
    EXPECT_FALSE(Heard("sound_comb")) << "carried away from a mouth it does not brush";

    Slide(MouthOf(patient));
    EXPECT_EQ(patient->GetFace()->mouthState, Mouth::Open);
    EXPECT_EQ(brush->Target(), patient);
    EXPECT_TRUE(Heard("sound_comb")) << "at the mouth it brushes";
    Picture("brushing_teeth");

    Slide(MouthOf(patient) + glm::vec2(AWAY, 0.0f));
    EXPECT_EQ(patient->GetFace()->mouthState, Mouth::Normal) << "taken away, the mouth closes";
    EXPECT_EQ(brush->Target(), nullptr);

    Slide(MouthOf(patient));
    EXPECT_EQ(patient->GetFace()->mouthState, Mouth::Open);
    LetGo();
    EXPECT_EQ(patient->GetFace()->mouthState, Mouth::Normal) << "let go at the mouth, the mouth closes";
    EXPECT_EQ(brush->Target(), nullptr);
}

TEST_F(ToothBrushPlayed, ABabysMouthOpensTooEvenAsleepAndAMouthPassedOnFromStaysOpen) {
    Open(NURSERY);
    auto* kiki = Item<BabyItem>("baby_03");
    auto* bo = Item<BabyItem>("baby_02");
    ASSERT_TRUE(kiki && bo);
    ASSERT_TRUE(bo->IsAsleep());
    // The bathroom's brush is brought over to the cots.
    auto* brush = Item<ToothBrushItem>("toothbrush");
    ASSERT_TRUE(brush);
    Run("camera " + std::to_string(Where(brush).x));
    Take(brush);
    Slide(Where(brush) + glm::vec2(-AWAY, 0.0f));
    Run("camera " + std::to_string(Where(kiki).x + 2.0f));
    Slide(Where(kiki) + glm::vec2(-AWAY, 1.0f));
    LetGo();
    Run("wait 1");

    Take(brush);
    Slide(MouthOf(bo));
    EXPECT_EQ(bo->GetFace()->mouthState, Mouth::Open) << "a sleeping baby's mouth opens as well";
    Slide(MouthOf(kiki));
    EXPECT_EQ(bo->GetFace()->mouthState, Mouth::Normal);
    EXPECT_EQ(kiki->GetFace()->mouthState, Mouth::Open);
    Picture("brushing_a_babys_teeth");
    Slide(MouthOf(kiki) + glm::vec2(-AWAY, 0.0f));
    EXPECT_EQ(kiki->GetFace()->mouthState, Mouth::Normal);
    LetGo();

    // A second baby sits down right beside Kiki; the brush goes from her mouth to his while touching both.
    auto* pip = Item<BabyItem>("baby_01");
    ASSERT_TRUE(pip);
    glm::vec2 belly = Where(pip) + glm::vec2(-0.7f, 0.6f);
    glm::vec2 beside = MouthOf(kiki) + glm::vec2(BETWEEN, 0.0f);
    Run("drag " + std::to_string(belly.x) + "," + std::to_string(belly.y) + " " + std::to_string(beside.x) + "," +
        std::to_string(beside.y - 0.6f) + " 0.3");
    Run("wait 1.5");
    ASSERT_EQ(pip->ParentItem(), nullptr);
    glm::vec2 first = MouthOf(kiki), second = MouthOf(pip);
    ASSERT_NEAR(second.y, first.y, 0.3f) << "the two mouths are near enough for the brush to touch both";

    Take(brush);
    Slide(first);
    Slide((first + second) / 2.0f);
    EXPECT_EQ(brush->Target(), pip) << "the mouth entered last is the one brushed";
    EXPECT_EQ(kiki->GetFace()->mouthState, Mouth::Open) << "the mouth passed on from stays open";
    EXPECT_EQ(pip->GetFace()->mouthState, Mouth::Open);
    Slide(second + glm::vec2(AWAY, 0.0f));
    EXPECT_EQ(pip->GetFace()->mouthState, Mouth::Normal);
    EXPECT_EQ(kiki->GetFace()->mouthState, Mouth::Open) << "left without being brushed, it stays open";
    Slide(first);
    Slide(first + glm::vec2(0.0f, AWAY));
    EXPECT_EQ(kiki->GetFace()->mouthState, Mouth::Normal) << "brushed again and left, it closes";
    LetGo();
}
