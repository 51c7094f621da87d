#include <glm/common.hpp>
#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "kind_playtest.h"
#include "support/played_points.h"

using test_support::At;

// A toy let go over the front of standing furniture, lower than its top, used to come to rest behind it, out of sight
// and out of the finger's reach. Under a real finger it now stays where the child can see it and pick it up again.
namespace {

constexpr float CLEAR_LEFT = 2.5f;   // units left of the furniture, where the toy is carried next
constexpr float CLEAR_FLOOR = 0.3f;  // height of that clear floor
constexpr float CARRIED = 1.0f;      // units at least that the toy must follow the finger
constexpr const char* SETTLE = "wait 1.5";

struct Bounds {
    glm::vec2 low, high;
};

Bounds BoundsOf(BaseItem* item) {
    engine::Corners corners = item->Coll()->WorldCorners();
    Bounds b{corners[0], corners[0]};
    for (glm::vec2 c : corners) b.low = glm::min(b.low, c), b.high = glm::max(b.high, c);
    return b;
}

struct Case {
    int place;
    const char* furniture;
    const char* toy;
    glm::vec2 letGo;  // fractions of the furniture's box: low over its front, clear of the people about
};
const Case CASES[] = {
    {2, "dental_chair", "teddy", {0.16f, 0.33f}},
    {3, "ward_bed_1", "ward_teddy", {0.14f, 0.39f}},
    {4, "washing_machine", "bath_towel", {0.5f, 0.25f}},  // shut, so its drum takes nothing
};

bool HiddenBehind(BaseItem* toy, BaseItem* furniture) {
    Bounds room = BoundsOf(furniture), rest = BoundsOf(toy);
    bool covered = room.low.x <= rest.low.x && rest.high.x <= room.high.x && room.low.y <= rest.low.y &&
                   rest.high.y <= room.high.y;
    return covered && toy->GetNode()->WorldZ() > furniture->GetNode()->WorldZ();
}

struct DroppedInView : KindPlaytest {
    /// Opens the case's place; the furniture and the toy, and the point low over the furniture's front.
    glm::vec2 OpenCase(const Case& c, BaseItem*& furniture, BaseItem*& toy) {
        Open(c.place);
        furniture = Scene::Get().GetItemById(c.furniture);
        toy = Scene::Get().GetItemById(c.toy);
        if (!furniture || !toy || !furniture->Coll() || !toy->Coll()) return {};
        Bounds room = BoundsOf(furniture);
        glm::vec2 letGo = room.low + (room.high - room.low) * c.letGo;
        Run("camera " + std::to_string(letGo.x));
        return letGo;
    }
};

}  // namespace

TEST_F(DroppedInView, AToyLetGoLowOverFurnitureStaysInSightAndInReach) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.furniture);
        BaseItem *furniture = nullptr, *toy = nullptr;
        glm::vec2 letGo = OpenCase(c, furniture, toy);
        ASSERT_TRUE(furniture && toy && furniture->Coll() && toy->Coll());
        Run("drag " + std::string(c.toy) + " " + At(letGo) + " 0.3");
        Run(SETTLE);
        EXPECT_FALSE(HiddenBehind(toy, furniture)) << "drawn wholly behind the furniture, at y " << toy->Archive().y;
        Picture(std::string("dropped_in_view_") + c.furniture);

        Bounds room = BoundsOf(furniture);
        float from = toy->GetNode()->Position().x;
        Run("drag " + std::string(c.toy) + " " + At({room.low.x - CLEAR_LEFT, CLEAR_FLOOR}) + " 0.3");
        Run(SETTLE);
        EXPECT_GT(from - toy->GetNode()->Position().x, CARRIED) << "the finger reaches the toy again";
    }
}

// Machines that hand out what they make, and characters that take off what they wear, drop it from where it is: the
// same place in view as a finger's drop, with or without looking for a platform first.
TEST_F(DroppedInView, AThingAKindDropsLowOverFurnitureStaysInSight) {
    for (const Case& c : CASES) {
        for (bool checkPlatform : {false, true}) {
            SCOPED_TRACE(std::string(c.furniture) + (checkPlatform ? ", platforms first" : ""));
            BaseItem *furniture = nullptr, *toy = nullptr;
            glm::vec2 letGo = OpenCase(c, furniture, toy);
            ASSERT_TRUE(furniture && toy && furniture->Coll() && toy->Coll());
            toy->GetNode()->SetPosition(letGo);
            toy->DropDown(letGo, checkPlatform);
            Run(SETTLE);
            EXPECT_FALSE(HiddenBehind(toy, furniture))
                << "drawn wholly behind the furniture, at y " << toy->Archive().y;
            if (!checkPlatform) Picture(std::string("dropped_by_kind_") + c.furniture);
        }
    }
}

// Let go low over the front of the reception desk, under the bell that stands on its top, a block used to come to rest
// on the floor behind the desk, its last sliver hidden by the bell. It goes onto the desk beside the bell instead.
TEST_F(DroppedInView, AToyLetGoUnderWhatStandsOnADeskGoesBesideIt) {
    Open(1);
    BaseItem* desk = Scene::Get().GetItemById("reception_desk");
    BaseItem* bell = Scene::Get().GetItemById("desk_bell");
    BaseItem* block = Scene::Get().GetItemById("block_red");
    ASSERT_TRUE(desk && bell && block && desk->Coll() && bell->Coll() && block->Coll());
    ASSERT_EQ(bell->ParentItem(), desk);
    glm::vec2 letGo{bell->GetNode()->Position().x, BoundsOf(desk).high.y - 0.2f};
    Run("camera " + std::to_string(letGo.x));
    Run("drag block_red " + At(letGo) + " 0.3");
    Run(SETTLE);
    Picture("dropped_beside_desk_bell");
    EXPECT_EQ(block->ParentItem(), desk) << "at " << At(glm::vec2(block->GetNode()->Position()));
    Bounds beside = BoundsOf(bell), rest = BoundsOf(block);
    EXPECT_TRUE(rest.high.x <= beside.low.x || beside.high.x <= rest.low.x) << "stands in the bell's room";
}
