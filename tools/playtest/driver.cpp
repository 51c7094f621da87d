#include "playtest/driver.h"

#include "playtest/commands.h"

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/game_app.h"
#include "engine/log.h"
#include "engine/platform/paths.h"
#include "engine/read_number.h"

namespace playtest {
namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

constexpr long long DRIVER_FINGER_SOURCE = 1'000'000;  // apart from the mouse and real fingers

std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string MakeTempFolder() {
    fs::path base = fs::temp_directory_path();
    for (int attempt = 0;; ++attempt) {
        fs::path candidate = base / ("mendwell-playtest-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        std::error_code error;
        if (fs::create_directory(candidate, error)) return candidate.string();
    }
}

}  // namespace

double ParseNumber(const std::string& text, const char* what) {
    std::optional<double> value = engine::ReadNumber<double>(text);
    if (!value || !std::isfinite(*value)) throw CommandError(std::string(what) + " is not a number: " + text);
    return *value;
}

std::optional<glm::vec2> ParsePoint(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    try {
        return glm::vec2(static_cast<float>(ParseNumber(text.substr(0, comma), "x")),
                         static_cast<float>(ParseNumber(text.substr(comma + 1), "y")));
    } catch (const CommandError&) {
        return std::nullopt;
    }
}

std::map<std::string, Driver::Command>& Driver::Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

std::vector<Driver::PlaceResolver>& Driver::PlaceResolvers() {
    static std::vector<PlaceResolver> resolvers;
    return resolvers;
}

void Driver::Register(const std::string& name, Command command) {
    Commands()[name] = std::move(command);
}
void Driver::RegisterPlace(PlaceResolver resolver) {
    PlaceResolvers().push_back(std::move(resolver));
}

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    RegisterAllCommands();
    engine::Log::SetQuiet(true);
    if (options.dataFolder.empty()) tempFolder = options.dataFolder = MakeTempFolder();
    if (options.resourcesFolder.empty()) {
        auto found = engine::ResourcesFolder();
        options.resourcesFolder = found ? found->string() : std::string();
    }
    GameOptions game;
    game.window = false;
    game.engine.headless = true;
    game.engine.screenSize = options.size;
    game.engine.seed = options.seed;
    game.engine.dataFolder = options.dataFolder;
    game.engine.resourcesFolder = options.resourcesFolder;
    app = std::make_unique<GameApp>(std::move(game));
}

Driver::~Driver() {
    app.reset();
    if (!tempFolder.empty()) {
        std::error_code error;
        fs::remove_all(tempFolder, error);
    }
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame(FRAME_SECONDS);
}

bool Driver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        app->Frame(FRAME_SECONDS);
    }
    return condition();
}

glm::vec2 Driver::PlaceToWorld(const std::string& place) {
    if (auto point = ParsePoint(place)) return *point;
    for (auto& resolver : PlaceResolvers())
        if (auto found = resolver(*this, place)) return *found;
    throw CommandError("no such place: " + place);
}

void Driver::Finger(const std::string& type, int finger, glm::vec2 world) {
    engine::InputEvent event{};
    if (type == "down")
        event.type = engine::InputEvent::Type::Down;
    else if (type == "move")
        event.type = engine::InputEvent::Type::Move;
    else if (type == "up")
        event.type = engine::InputEvent::Type::Up;
    else
        event.type = engine::InputEvent::Type::Cancel;
    event.source = DRIVER_FINGER_SOURCE + finger;
    if (event.type == engine::InputEvent::Type::Down || event.type == engine::InputEvent::Type::Move)
        lastPoints[finger] = world;
    event.position = app->WorldToScreen(world);
    app->Engine().PushInput(event);
    Frames(1);
}

glm::vec2 Driver::LastPoint(int finger) const {
    auto found = lastPoints.find(finger);
    return found == lastPoints.end() ? glm::vec2(0.0f) : found->second;
}

std::optional<json> Driver::Run(const std::string& line) {
    std::vector<std::string> words = Split(line);
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    json answer;
    try {
        auto it = Commands().find(words[0]);
        if (it == Commands().end()) throw CommandError("unknown command: " + words[0]);
        Args args(words.begin() + 1, words.end());
        json result = it->second(*this, args);
        answer = json{{"ok", true}};
        if (result.is_object())
            for (auto& [key, value] : result.items()) answer[key] = value;
    } catch (const std::exception& error) {
        answer = json{{"ok", false}, {"error", error.what()}};
        anyFailed = true;
    }
    return answer;
}

}  // namespace playtest
