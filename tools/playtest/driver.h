#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class GameApp;

namespace playtest {

struct DriverOptions {
    std::string dataFolder;  // empty: a fresh temporary folder, removed at the end
    unsigned long long seed = 1;
    glm::ivec2 size{1280, 720};
    std::string resourcesFolder;  // empty: the baked resources beside the executable
};

/// A command's arguments as written, after its name.
using Args = std::vector<std::string>;

/// Raised by a command to answer {"ok":false,"error":...}.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game without a window, run at 1/60 s a frame and driven one command at a time. The tests use it too.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit Driver(DriverOptions options);
    ~Driver();

    /// Runs one command line and answers it; an empty line or a comment (#) answers nothing.
    std::optional<nlohmann::ordered_json> Run(const std::string& line);
    bool AnyFailed() const { return anyFailed; }

    GameApp& App() { return *app; }
    void Frames(int count);
    /// Runs frames until the condition holds or the limit passes; false when it never held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    /// Where a place lies in world units: "X,Y", an item, a node below an item's model, or "ui:" and a canvas path.
    glm::vec2 PlaceToWorld(const std::string& place);
    /// A finger event in world units, then one frame.
    void Finger(const std::string& type, int finger, glm::vec2 world);
    /// Where the finger last went down or moved to, which is where it lifts; the origin for a finger never down.
    glm::vec2 LastPoint(int finger) const;

    using Command = std::function<nlohmann::ordered_json(Driver&, const Args&)>;
    /// Adds a command; the families of the game add theirs as they arrive.
    static void Register(const std::string& name, Command command);

    /// Resolvers for places that the driver itself does not know (items, nodes); the first that answers wins.
    using PlaceResolver = std::function<std::optional<glm::vec2>(Driver&, const std::string&)>;
    static void RegisterPlace(PlaceResolver resolver);

private:
    static std::map<std::string, Command>& Commands();
    static std::vector<PlaceResolver>& PlaceResolvers();

    DriverOptions options;
    std::string tempFolder;
    std::unique_ptr<GameApp> app;
    std::map<int, glm::vec2> lastPoints;  // world units, by finger
    bool anyFailed = false;
};

/// Parses a number or throws a CommandError naming what was wrong.
double ParseNumber(const std::string& text, const char* what);
/// Parses "X,Y".
std::optional<glm::vec2> ParsePoint(const std::string& text);

}  // namespace playtest
