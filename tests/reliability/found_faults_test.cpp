// Faults that random fingers found, each as the short story that shows it.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "data/scene_model.h"
#include "engine/log.h"
#include "framework/camera/camera_manager.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "kinds/kind_playtest.h"
#include "scene/play/storage_box.h"

namespace {

struct FoundFaults : KindPlaytest {};

// The people of a place are shown in every other place's drawer. Coming back, they stood where the drawer had held
// them, outside the room, and were dropped onto the floor at its edge.
TEST_F(FoundFaults, PeopleShownInAnotherPlacesDrawerStandWhereTheyStoodWhenTheChildComesBack) {
    Open(1);
    std::map<std::string, glm::vec3> before;
    for (const char* id : {"C07", "C12", "C19"}) before[id] = Scene::Get().GetItemById(id)->GetNode()->Position();
    Run("scene 6");
    Run("wait 1");
    engine::Log::TakeProblems();
    Run("scene 1");
    Run("wait 2");
    for (const engine::LogRecord& problem : engine::Log::TakeProblems()) ADD_FAILURE() << problem.message;
    for (const auto& [id, at] : before) {
        glm::vec3 now = Scene::Get().GetItemById(id)->GetNode()->Position();
        EXPECT_NEAR(now.x, at.x, 0.01f) << id;
        EXPECT_NEAR(now.y, at.y, 0.01f) << id;
    }
}

// The elevator's riders are one list for every floor. A rider that got off on another floor left its link in this
// floor's copy of the elevator, and every visit logged the lost child as a fault.
TEST_F(FoundFaults, ARiderThatGotOffOnAnotherFloorIsNoLostChildOfTheElevator) {
    constexpr uint32_t GONE_RIDER = 999'999;
    Open(1);
    Run("scene 20");
    ItemArchiveData* elevator = nullptr;
    for (const auto& record : *SceneModel::Instance().mapsData.at(1))
        if (record->itemData->scriptType == ItemScriptTypeConst::ELEVATOR) elevator = record.get();
    ASSERT_NE(elevator, nullptr);
    if (!elevator->behindNodes) elevator->behindNodes.emplace();
    elevator->behindNodes->push_back({GONE_RIDER, static_cast<int>(BaseItem::AttachType::Place)});
    engine::Log::TakeProblems();
    Run("scene 1");
    for (const engine::LogRecord& problem : engine::Log::TakeProblems()) ADD_FAILURE() << problem.message;
}

// A character lifted out of the drawer by a quick flick, the finger gone in the next frame, was left in the place
// just where the drawer had held it, hanging in the air or below the floor out of the child's sight.
TEST_F(FoundFaults, ACharacterFlickedOutOfTheDrawerIsSetDownInThePlace) {
    constexpr float SHOWN_HALF_HEIGHT = 3.5f;  // units about the screen's middle where a finger surely finds a person
    Open(2);                                   // its people are then shown in the other places' drawers
    Run("scene 1");
    engine::Node* open = Scene::Get().Drawer()->Root()->Find("Btn/Open");
    ASSERT_NE(open, nullptr);
    Run("tap " + fmt::format("{},{}", open->Position().x, open->Position().y));
    Run("wait 1");
    BaseItem* visitor = nullptr;
    for (BaseItem* item : Scene::Get().Items())
        if (item->ScriptType() == ItemScriptTypeConst::CHARACTER && item->Archive().mapId == 2) visitor = item;
    ASSERT_NE(visitor, nullptr);
    glm::vec3 inDrawer = visitor->GetNode()->Position();
    glm::vec3 camera = CameraManager::Instance().GetPosition();
    driver->Finger("down", 0, {inDrawer.x, inDrawer.y});
    driver->Finger("move", 0, {camera.x, camera.y + 2.0f});
    driver->Finger("up", 0, {camera.x, camera.y + 2.0f});
    Run("wait 2");
    EXPECT_EQ(visitor->Archive().mapId, 1);
    glm::vec3 now = visitor->GetNode()->Position();
    EXPECT_GT(glm::distance(glm::vec2(now), glm::vec2(inDrawer)), 0.5f) << "left hanging where the drawer held it";
    EXPECT_GE(now.y, 0.0f) << "left below the floor";

    // Carried out of the drawer and straight back in, the character is let go over the drawer: it goes back in, though
    // what it touched as it left no longer counts.
    BaseItem* another = nullptr;  // one that the drawer shows on the screen, since its row runs on past the edges
    for (BaseItem* item : Scene::Get().Items()) {
        float y = item->GetNode()->Position().y;
        if (item->ScriptType() == ItemScriptTypeConst::CHARACTER && item->Archive().mapId == 2 && item != visitor &&
            y > camera.y - SHOWN_HALF_HEIGHT && y < camera.y + SHOWN_HALF_HEIGHT)
            another = item;
    }
    ASSERT_NE(another, nullptr);
    glm::vec3 kept = another->GetNode()->Position();
    driver->Finger("down", 0, {kept.x, kept.y});
    driver->Finger("move", 0, {camera.x, camera.y + 2.0f});
    driver->Finger("move", 0, {kept.x, kept.y});
    Run("wait 0.5");  // the character catches up with the finger over the drawer
    driver->Finger("up", 0, {kept.x, kept.y});
    Run("wait 2");
    EXPECT_EQ(another->Archive().layer, GameConst::LAYER_STORAGE_BOX) << "let go over the drawer, it is in the drawer";
}

}  // namespace
