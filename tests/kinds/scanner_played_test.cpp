#include <string>

#include "care_playtest.h"
#include "kinds/hospital/scanners/body_scanner_displayer_item.h"
#include "kinds/hospital/scanners/body_scanner_item.h"
#include "scene/play/scene.h"

// The imaging room's body scanner and its wall screen under a real finger: a patient inside swallows a pill that
// dissolves in her tummy on the screen and cures her, bites travel along her gut, and a restart keeps it all.
namespace {

constexpr int CLINICS = 2;
constexpr float INSIDE_THE_ARCH = 2.0f;  // units above the scanner's foot: where a patient is let go inside
constexpr double DISSOLVE_SECONDS = 4.0;

using Anim = BodyScannerDisplayerItem::Anim;

struct ScannerPlayed : CarePlaytest {
    BodyScannerItem* Scanner() { return Item<BodyScannerItem>("body_scanner"); }
    BodyScannerDisplayerItem* Screen() { return Item<BodyScannerDisplayerItem>("scanner_screen"); }
    bool Panel(const char* game) { return Shown(Screen(), std::string("Displayer/") + game); }
    void LookAtTheScanner() { Run("camera " + std::to_string(Where(Scanner()->GetNode()).x + 1.5f)); }
    /// Carries the patient into the scanner's arch.
    void IntoTheScanner(CharacterItem* patient) {
        Carry(patient, Where(Scanner()->GetNode()) + glm::vec2(0, INSIDE_THE_ARCH));
        ASSERT_EQ(patient->ParentItem(), Scanner()) << "she stands in the scanner";
    }
};

}  // namespace

TEST_F(ScannerPlayed, APillSwallowedInTheScannerDissolvesOnTheScreenAndCuresThePatient) {
    Open(CLINICS);
    ASSERT_TRUE(Scanner() && Screen());
    CharacterItem* patient = Person("C17");
    ASSERT_TRUE(patient);
    if (patient->ParentItem() == Scanner()) Carry(patient, Where(Scanner()->GetNode()) + glm::vec2(-4.0f, 0.5f));
    LookAtTheScanner();
    EXPECT_FALSE(Panel("Game1"));
    EXPECT_FALSE(Panel("Game2"));
    Picture("scanner_empty");

    IntoTheScanner(patient);
    EXPECT_TRUE(Panel("Game1")) << "the tummy shows as soon as someone is inside";
    EXPECT_FALSE(Panel("Game2"));
    patient->IsIll(true);  // she came in with a tummy ache
    Sounds();

    Feed("pill_red", patient);
    EXPECT_EQ(Scene::Get().GetItemById("pill_red"), nullptr) << "the pill is swallowed";
    EXPECT_TRUE(Heard("sound_blink"));
    EXPECT_EQ(Screen()->GetAnim(), Anim::Game1);
    LookAtTheScanner();
    Picture("scanner_pill_dissolving");
    Run("wait " + std::to_string(DISSOLVE_SECONDS));
    EXPECT_EQ(Screen()->Game1Stage(), 2);
    EXPECT_NEAR(Screen()->FillAmount(), 0.5f, 0.05f) << "the water sank to half";
    EXPECT_FALSE(Shown(Screen(), "Displayer/Game1/PillEfc"));
    EXPECT_FALSE(patient->GetIsIll()) << "the pill cured her";
    Picture("scanner_pill_gone");

    // The gut: every bite sends a marker along it, a pill or not.
    Run("tap body_scanner/BtnGame2");
    EXPECT_TRUE(Heard("sound_btn_1"));
    EXPECT_TRUE(Shown(Scanner(), "BtnGame2/Sprite"));
    EXPECT_FALSE(Shown(Scanner(), "BtnGame1/Sprite"));
    EXPECT_TRUE(Panel("Game2"));
    EXPECT_FALSE(Panel("Game1"));
    Feed("snack_banana", patient);
    EXPECT_EQ(Screen()->MarkersOnTheirWay(), 1u);
    LookAtTheScanner();
    Run("wait 2");
    Picture("scanner_gut_bite");

    // A restart keeps the patient inside and the gut chosen; the screen comes back from them.
    Open(CLINICS);
    patient = Person("C17");
    ASSERT_TRUE(patient);
    EXPECT_EQ(patient->ParentItem(), Scanner());
    EXPECT_EQ(Scanner()->GetState(), BodyScannerItem::State::Game2);
    EXPECT_TRUE(Panel("Game2"));
    EXPECT_EQ(Screen()->MarkersOnTheirWay(), 0u);

    // Taken out while a bite travels, she leaves the screen dark with nothing left on its way.
    Feed("choc_cookie", patient);
    EXPECT_EQ(Screen()->MarkersOnTheirWay(), 1u);
    Carry(patient, Where(Scanner()->GetNode()) + glm::vec2(-4.0f, 0.5f));
    EXPECT_NE(patient->ParentItem(), Scanner());
    EXPECT_FALSE(Panel("Game2"));
    EXPECT_EQ(Screen()->MarkersOnTheirWay(), 0u);
    EXPECT_TRUE(patient->CanTouch());
}

TEST_F(ScannerPlayed, TheTummyTakesOnlyPillsAndAPatientTakenOutStopsTheDissolve) {
    Open(CLINICS);
    ASSERT_TRUE(Scanner() && Screen());
    CharacterItem* patient = Person("C17");
    ASSERT_TRUE(patient);
    if (patient->ParentItem() != Scanner()) IntoTheScanner(patient);
    Run("tap body_scanner/BtnGame1");
    Feed("snack_banana", patient);
    EXPECT_EQ(Screen()->GetAnim(), Anim::Static) << "a banana is no pill";
    EXPECT_EQ(Screen()->FillAmount(), 1.0f);

    Feed("pill_red", patient);
    Run("wait 2");
    ASSERT_EQ(Screen()->Game1Stage(), 1);
    Run("tap body_scanner/BtnGame2");
    Run("tap body_scanner/BtnGame1");
    EXPECT_EQ(Screen()->GetAnim(), Anim::Static) << "a mode change restarts the panel";
    EXPECT_EQ(Screen()->FillAmount(), 1.0f);

    Carry(patient, Where(Scanner()->GetNode()) + glm::vec2(-4.0f, 0.5f));
    EXPECT_FALSE(Panel("Game1"));
    EXPECT_FALSE(Panel("Game2"));
    Run("tap body_scanner/BtnGame2");
    EXPECT_TRUE(Shown(Scanner(), "BtnGame2/Sprite")) << "the buttons light with the scanner empty";
    EXPECT_FALSE(Panel("Game2")) << "but the screen stays dark";
}
