#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/item_data.h"
#include "data/scene_model.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "support/frame_seconds.h"
#include "support/played_points.h"

using test_support::Where;

namespace engine {
class UISystem;
}

/// The game's bootstrap and a real play scene over resources made in code: each model, map, drawer and effect is a
/// small node tree that a test describes, served from a folder of the test's own under its resource path. Fingers go
/// through the engine's input; the scene is driven each frame as the screen controller drives it.
class PlayFixture : public ::testing::Test {
public:
    static constexpr double FRAME = test_support::FRAME_SECONDS;
    static constexpr int MAP_ID = 3;
    static constexpr float MAP_WIDTH = 52.0f;
    static constexpr float FIRST_CAMERA_X = 20.0f;

    using Builder = std::function<void(engine::Node& root)>;

    PlayFixture();
    ~PlayFixture() override;

    // --- content ---
    std::shared_ptr<ItemData> Config(const std::string& id, std::function<void(ItemData&)> edit = nullptr);
    /// A resource at a path such as "prefabs/model/cup"; replaces one described before.
    void Resource(const std::string& path, Builder builder);
    /// An item model whose "Model" has a touch box `size` above the item's foot.
    void ItemModel(const std::string& name, glm::vec2 size);
    /// Map MAP_ID: a floor the map's width, with the placeholders that `place` adds under "SceneLayer/Item".
    void MapTemplate(Builder place);
    /// The drawer, with the placeholders that `place` adds under its item root.
    void DrawerTemplate(Builder place = nullptr);

    // --- play ---
    /// Brings up the bootstrap; the play scene is not built yet.
    void StartGame();
    /// Builds the map and lets touches through; a failure names the problems logged on the way.
    ::testing::AssertionResult Enter();
    void Frames(int n);
    int RunUntil(const std::function<bool()>& condition, int maxFrames = 600);

    /// A finger event at a world position, then one frame.
    void Finger(engine::InputEvent::Type type, long long finger, glm::vec2 world);
    void Down(long long finger, glm::vec2 world) { Finger(engine::InputEvent::Type::Down, finger, world); }
    void Move(long long finger, glm::vec2 world) { Finger(engine::InputEvent::Type::Move, finger, world); }
    void Up(long long finger, glm::vec2 world) { Finger(engine::InputEvent::Type::Up, finger, world); }
    static glm::vec2 ToScreen(glm::vec2 world);
    static glm::vec2 ToWorld(glm::vec2 screen);
    static float CameraX();

    BaseItem* Item(const std::string& id) const;

    SceneModel& town;
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> engine;
    engine::UISystem* ui = nullptr;

private:
    static std::map<std::string, Builder>& Builders();
};
