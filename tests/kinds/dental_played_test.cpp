#include <string>

#include "care_playtest.h"
#include "kinds/hospital/dental/tooth_machine_displayer_item.h"
#include "kinds/hospital/dental/tooth_tool_item.h"
#include "scene/play/scene.h"

// The dentist's three tools at a real patient's mouth under a real finger, each playing its game on the screen.
namespace {

constexpr int CLINICS = 2;
constexpr float HOME_SECONDS = 1.5f;  // a tool let go is back on its clip by then

using MouthState = CharacterItem::MouthState;

struct DentalPlayed : CarePlaytest {
    ToothMachineDisplayerItem* Screen() { return Item<ToothMachineDisplayerItem>("dental_screen"); }
    bool Panel(int game) { return Shown(Screen(), "Displayer/Game" + std::to_string(game)); }
};

}  // namespace

TEST_F(DentalPlayed, EachToolAtAMouthPlaysItsGameToTheEndAndGoesHomeWhenLetGo) {
    Open(CLINICS);
    ASSERT_TRUE(Screen());
    CharacterItem* patient = Person("C09");
    ASSERT_TRUE(patient);
    struct Case {
        const char* tool;
        const char* holder;
        int game;
        int pieces;
        double seconds;  // to finish every piece
        const char* sound;
        const char* done;  // the picture shown once finished, if any
    };
    const Case cases[] = {
        {"tooth_mirror", "mirror_holder", 1, 3, 6.0, "sound_bug_point_2", nullptr},
        {"tooth_drill", "drill_holder", 2, 3, 4.0, "sound_razor", "Displayer/Game2/CompleteSprite"},
        {"tooth_sucker", "sucker_holder", 3, 2, 2.67, "sound_bubbles", "Displayer/Game3/CompleteSprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        auto* tool = Item<ToothToolItem>(c.tool);
        ASSERT_TRUE(tool);
        Sounds();
        HoldAt(c.tool, Mouth(patient) + glm::vec2(0.0f, 0.1f));
        Run("wait 0.3");
        EXPECT_EQ(tool->Target(), patient);
        EXPECT_EQ(patient->GetFace()->mouthState, MouthState::Open);
        EXPECT_EQ(Screen()->Type(), c.game);
        EXPECT_TRUE(Panel(c.game));
        EXPECT_TRUE(Heard(c.sound)) << "the screen plays the tool's sound";
        Run("wait " + std::to_string(c.seconds / 2));
        EXPECT_GT(Screen()->Index(), 0);
        EXPECT_FALSE(Screen()->Finished());
        Picture(std::string("dental_game") + std::to_string(c.game) + "_half");
        Run("wait " + std::to_string(c.seconds / 2 + 0.2));
        EXPECT_TRUE(Screen()->Finished());
        EXPECT_EQ(Screen()->Index(), c.pieces);
        EXPECT_TRUE(Heard("sound_blink"));
        if (c.done) {
            EXPECT_TRUE(Shown(Screen(), c.done));
        }
        Run("wait 0.4");
        Picture(std::string("dental_game") + std::to_string(c.game) + "_done");
        Run("wait 1");
        EXPECT_TRUE(Screen()->Finished()) << "a finished game stays finished";

        LetGo();
        Run("wait " + std::to_string(HOME_SECONDS));
        EXPECT_EQ(tool->Target(), nullptr);
        EXPECT_EQ(patient->GetFace()->mouthState, MouthState::Normal);
        EXPECT_EQ(Screen()->Type(), 0);
        EXPECT_FALSE(Panel(c.game));
        EXPECT_EQ(tool->ParentItem(), Scene::Get().GetItemById(c.holder)) << "home on its clip";
    }
}

TEST_F(DentalPlayed, TheFirstToolDecidesAndAPatientCarriedAwayMidGameLeavesNothingBehind) {
    Open(CLINICS);
    ASSERT_TRUE(Screen());
    CharacterItem* first = Person("C09");
    CharacterItem* second = Person("C02");
    ASSERT_TRUE(first && second);
    // Two patients side by side, the polisher at the first one's mouth, then the straw at the second one's.
    Carry(second, Where(first->GetNode()) + glm::vec2(1.6f, 1.2f));
    HoldAt("tooth_drill", Mouth(first) + glm::vec2(0.0f, 0.1f));
    Run("wait 0.3");
    ASSERT_EQ(Screen()->Type(), 2);
    glm::vec2 straw = driver->PlaceToWorld("tooth_sucker");
    Run("down 2 " + Xy(straw));
    for (int step = 1; step <= STEPS; ++step)
        Run("move 2 " +
            Xy(straw + (Mouth(second) + glm::vec2(0.0f, 0.1f) - straw) * (static_cast<float>(step) / STEPS)));
    Run("wait 1");
    EXPECT_EQ(Screen()->Type(), 2) << "the first tool's game goes on";
    EXPECT_EQ(Screen()->Tools().size(), 2u);
    EXPECT_EQ(second->GetFace()->mouthState, MouthState::Open);

    LetGo();  // the polisher leaves: the straw's game takes over afresh
    EXPECT_EQ(Screen()->Type(), 3);
    EXPECT_EQ(first->GetFace()->mouthState, MouthState::Normal);

    // The second patient is carried off by another finger while the straw is still held where her mouth was.
    auto* sucker = Item<ToothToolItem>("tooth_sucker");
    Carry(second, Where(second->GetNode()) + glm::vec2(3.0f, 1.2f));
    Run("wait 0.5");
    EXPECT_EQ(sucker->Target(), nullptr);
    EXPECT_EQ(second->GetFace()->mouthState, MouthState::Normal);
    EXPECT_EQ(Screen()->Type(), 0);
    Run("up 2");
    Run("wait " + std::to_string(HOME_SECONDS));
    EXPECT_EQ(sucker->ParentItem(), Scene::Get().GetItemById("sucker_holder"));
    EXPECT_TRUE(second->CanTouch());

    // A restart finds every tool on its clip and the screen dark.
    Open(CLINICS);
    for (const char* tool : {"tooth_mirror", "tooth_drill", "tooth_sucker"}) {
        auto* found = Item<ToothToolItem>(tool);
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->ParentItem()) << tool;
    }
    EXPECT_EQ(Screen()->Type(), 0);
}
