#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/scene_model.h"
#include "framework/singleton.h"

/// Reads the two configuration tables at start into the scene model, compose first, and fires
/// GameEvent::PARSE_CONFIG on itself with (all parsed, tables parsed, tables in all) once both are in.
class ConfigManager : public Singleton<ConfigManager> {
public:
    /// The bytes of a text resource by its path ("config/item"), or nothing when there is no such resource.
    using TableSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& path)>;

    static constexpr const char* COMPOSE_RESOURCE = "config/compose";
    static constexpr const char* ITEM_RESOURCE = "config/item";

    /// Into the shared scene model, from the running engine's resources.
    ConfigManager();
    ConfigManager(SceneModel& model, TableSource source);

    /// Loads and parses both tables. A missing table or one that cannot be read is logged and nothing is fired,
    /// so start-up stops before the scene controller exists.
    void Init() override;

    int loadedNum = 0;  // tables parsed so far
    int scriptNum = 0;  // tables in all

private:
    SceneModel& sceneModel;
    TableSource tableSource;
};
