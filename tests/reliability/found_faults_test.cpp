// Faults that random fingers found, each as the short story that shows it.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/log.h"
#include "kinds/kind_playtest.h"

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

}  // namespace
