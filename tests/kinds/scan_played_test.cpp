#include <string>

#include "body_parts.h"
#include "characters/character_item.h"
#include "engine/node.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/b_machine_displayer_item.h"
#include "kinds/hospital/tools/b_machine_item.h"
#include "kinds/hospital/tools/rope_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"
#include "support/played_points.h"

using test_support::Where;
using test_support::Xy;

// The nursery's scanning probe under a real finger: slid over a patient's tummy the screen shows a picture chosen by
// what she wears; let go on her the probe stays there and the screen goes dark; let go elsewhere it flies home.
namespace {

constexpr int NURSERY = 4;
constexpr const char* PATIENT = "C05";  // who stands by the screen
using Type = ItemComponentTrigger::Type;

struct ScanPlayed : PlayedKinds {
    BMachineItem* Probe() { return dynamic_cast<BMachineItem*>(Scene::Get().GetItemById("scan_probe")); }
    BMachineDisplayerItem* Screen() {
        return dynamic_cast<BMachineDisplayerItem*>(Scene::Get().GetItemById("scan_screen"));
    }
    CharacterItem* Patient() { return dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(PATIENT)); }
    void MoveTo(glm::vec2 from, glm::vec2 to) {
        for (int step = 1; step <= 10; ++step)
            Run("move 0 " + Xy(from + (to - from) * (static_cast<float>(step) / 10)));
        Wait(0.5);
    }
};

}  // namespace

TEST_F(ScanPlayed, OverATummyTheScreenShowsAPictureForHerClothesAndGoesDarkWhenTheProbeIsLetGo) {
    Open(NURSERY);
    ASSERT_NE(Probe(), nullptr);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Patient(), nullptr);
    Run("camera " + std::to_string((Where(Probe()).x + Where(Patient()).x) / 2));
    EXPECT_EQ(Screen()->Shown(), -1) << "dark until the probe sees someone";
    auto* cable = dynamic_cast<RopeItem*>(Scene::Get().GetItemById("scan_probe_cable"));
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->Target(), Probe()->Model()->Find("Tie")) << "the probe hangs on its cable";

    int tops = Patient()->GetTopsId();
    bool shirt = tops >= BMachineDisplayerItem::FIRST_SHIRT && tops <= BMachineDisplayerItem::LAST_SHIRT;
    glm::vec2 grip = Where(Probe()) + glm::vec2(0, 0.5f);
    Run("down 0 " + Xy(grip));
    glm::vec2 chest = BodyPartAt(Patient(), Type::Body);
    MoveTo(grip, chest);
    int shown = Screen()->Shown();
    if (shirt)
        EXPECT_TRUE(shown == 0 || shown == 1) << "tops " << tops;
    else
        EXPECT_EQ(shown, BMachineDisplayerItem::TUMMY) << "tops " << tops;
    Picture("scan_showing");

    // Off her, the screen goes dark; let go on her, the probe stays and the screen stays dark.
    MoveTo(chest, chest + glm::vec2(0, 2.5f));
    EXPECT_EQ(Screen()->Shown(), -1);
    MoveTo(chest + glm::vec2(0, 2.5f), chest);
    EXPECT_NE(Screen()->Shown(), -1);
    Run("up 0");
    Wait(1);
    EXPECT_EQ(Screen()->Shown(), -1);
    EXPECT_EQ(Probe()->ParentItem(), Patient()) << "left on her, it stays";
    Picture("scan_probe_left_on_her");

    Open(NURSERY);
    EXPECT_EQ(Probe()->ParentItem(), Patient()) << "and is still there after a restart";
    EXPECT_EQ(Screen()->Shown(), -1);
}

TEST_F(ScanPlayed, LetGoOnABabysTummyTheProbeStaysWithHer) {
    Open(NURSERY);
    auto* baby = dynamic_cast<CharacterItem*>(Scene::Get().GetItemById("baby_03"));  // awake, on the floor
    ASSERT_NE(baby, nullptr);
    ASSERT_NE(Probe(), nullptr);
    baby->SetPosition(Where(Probe()).x - 2.0f, Where(baby).y);  // brought over to the scanning cart
    glm::vec2 grip = Where(Probe()) + glm::vec2(0, 0.5f);
    glm::vec2 tummy = BodyPartAt(baby, Type::Body);
    Run("camera " + std::to_string((grip.x + tummy.x) / 2));
    Run("down 0 " + Xy(grip));
    MoveTo(grip, tummy + glm::vec2(0, 0.5f));
    Run("up 0");
    Wait(1);
    EXPECT_EQ(Probe()->ParentItem(), baby) << "a baby keeps the probe as anyone does";
    EXPECT_EQ(Screen()->Shown(), -1) << "the screen shows nothing for a baby";
}
