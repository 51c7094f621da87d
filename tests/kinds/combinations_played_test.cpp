#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "data/compose_data.h"
#include "data/scene_model.h"
#include "engine/physics/collider.h"
#include "kind_playtest.h"

// Every combination rule under a real finger: in the place where both halves stand, one is dragged onto the other,
// the two become the third, and the third is still there after a restart. Both halves are played where they stand
// on a first visit: furniture under a dropped half takes it before an item on that furniture could, so the half it is
// dropped on stands on the floor.
namespace {

constexpr int ENTRANCE = 1, CLINICS = 2, SURGERY_FLOOR = 3, NURSERY = 4, CANTEEN = 5, PARK = 6;
constexpr double SETTLE = 1.5;       // seconds for the drop, its puff and the fall of what is made
constexpr float NEAR = 1.5f;         // units: the third is made where the second stood
constexpr float MIDDLE_GRIP = 0.5f;  // of the height of a touch box, from its foot

struct Combination {
    int place;
    const char* carried;  // what the finger takes
    const char* onto;     // what it is dropped on
    const char* made;
    float grip = MIDDLE_GRIP;  // where the finger takes the carried half: higher where something stands in front
};

// As a child would do it: the smaller or the topping is carried to the other.
const std::vector<Combination> COMBINATIONS{
    {ENTRANCE, "first_aid_kit", "teddy_waiting", "teddy_bandaged"},
    {ENTRANCE, "sun_hat", "teddy_waiting", "teddy_sunhat"},
    {ENTRANCE, "stamp", "clipboard", "clipboard_stamped"},
    {CLINICS, "toothbrush", "toothpaste", "toothbrush_paste", 0.9f},  // its head shows over the dentist's chair
    {CLINICS, "plaster", "teddy", "teddy_plaster"},
    {CLINICS, "medicine_bottle", "spoon", "spoon_medicine"},
    {SURGERY_FLOOR, "card_blank", "crayon_pot", "card_drawn"},
    {SURGERY_FLOOR, "flowers", "vase", "vase_flowers"},
    {SURGERY_FLOOR, "teabag", "mug", "mug_tea"},
    {NURSERY, "crown", "bunny_plush", "bunny_king"},
    {NURSERY, "soap", "bath_duck", "duck_bubbly"},
    {NURSERY, "bath_towel", "bath_duck", "duck_towel"},
    {NURSERY, "block_blue", "block_red", "block_tower"},
    {CANTEEN, "cup_milk", "cup_cocoa", "cup_hot_cocoa"},
    {CANTEEN, "cheese", "bread_slice", "cheese_sandwich"},
    {CANTEEN, "patty", "burger_bun", "burger"},
    {CANTEEN, "fried_egg", "bread_slice", "egg_sandwich"},
    {PARK, "spade", "bucket", "sand_castle"},
    {PARK, "ice_cream_cone", "banana", "banana_split"},
    {PARK, "cookie", "ice_lolly", "ice_cream_sandwich"},
};

using Rule = std::tuple<std::string, std::string, std::string>;

/// A rule with its halves in a fixed order, so that rules can be compared whichever half the record names first.
Rule Sorted(const std::string& a, const std::string& b, const std::string& made) {
    return a < b ? Rule{a, b, made} : Rule{b, a, made};
}

struct CombinationsPlayed : KindPlaytest {
    /// The items of the id in the place, oldest first.
    static std::vector<uint32_t> Indices(const std::string& id) {
        std::vector<uint32_t> found;
        for (BaseItem* item : Scene::Get().Items())
            if (item && item->Id() == id) found.push_back(item->Index());
        std::sort(found.begin(), found.end());
        return found;
    }

    /// A point on the item's touch box, `up` of its height from the foot.
    static std::string On(BaseItem* item, float up) {
        auto corners = item->Coll()->WorldCorners();
        glm::vec2 low = corners[0], high = corners[0];
        for (glm::vec2 corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
        return fmt::format("{},{}", (low.x + high.x) / 2, low.y + (high.y - low.y) * up);
    }

    /// Drags one half onto the other in a new town, and looks at what is made, then and after a restart.
    void Play(const Combination& c) {
        OpenAfresh(c.place);
        BaseItem* carried = Scene::Get().GetItemById(c.carried);
        BaseItem* onto = Scene::Get().GetItemById(c.onto);
        ASSERT_TRUE(carried && onto) << "both halves stand in the place";
        uint32_t carriedIndex = carried->Index(), ontoIndex = onto->Index();
        const glm::vec2 meeting = glm::vec2(onto->GetNode()->Position());
        float from = carried->GetNode()->Position().x;
        Run(fmt::format("camera {}", (from + meeting.x) / 2));
        ASSERT_EQ(onto->ParentItem(), nullptr) << "the half it is dropped on stands on the floor";
        std::vector<uint32_t> before = Indices(c.made);
        Run(fmt::format("drag {} {} 0.3", c.grip == MIDDLE_GRIP ? c.carried : On(carried, c.grip), c.onto));
        Run(fmt::format("wait {}", SETTLE));

        EXPECT_EQ(Scene::Get().GetItem(carriedIndex), nullptr) << "the carried half is used up";
        EXPECT_EQ(Scene::Get().GetItem(ontoIndex), nullptr) << "the half it was dropped on is used up";
        std::vector<uint32_t> after = Indices(c.made);
        ASSERT_EQ(after.size(), before.size() + 1) << "the third is made";
        BaseItem* made = Scene::Get().GetItem(after.back());
        EXPECT_LT(std::abs(made->GetNode()->Position().x - meeting.x), NEAR) << "where the halves met";
        Picture(std::string("combined_") + c.made);

        uint32_t madeIndex = made->Index();
        Open(c.place);
        EXPECT_NE(Scene::Get().GetItem(madeIndex), nullptr) << "the third is kept";
        EXPECT_EQ(Scene::Get().GetItem(carriedIndex), nullptr) << "the halves do not come back";
        EXPECT_EQ(Scene::Get().GetItem(ontoIndex), nullptr);
    }
};

}  // namespace

TEST_F(CombinationsPlayed, EachRuleMakesItsThirdWhereTheHalvesMeetAndTheThirdOutlastsARestart) {
    for (const Combination& c : COMBINATIONS) {
        SCOPED_TRACE(fmt::format("{} onto {} in place {}", c.carried, c.onto, c.place));
        Play(c);
    }

    // The table above is every rule of the game.
    std::vector<Rule> played, known;
    for (const Combination& c : COMBINATIONS) played.push_back(Sorted(c.carried, c.onto, c.made));
    for (const ComposeData& rule : SceneModel::Instance().composeConfig)
        known.push_back(Sorted(rule.id1, rule.id2, rule.id3));
    std::sort(played.begin(), played.end());
    std::sort(known.begin(), known.end());
    EXPECT_EQ(played, known);
}
