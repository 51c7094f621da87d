// The commands that need no screen or item: time, focus, fingers, the log, memory and pictures.
#include <cmath>

#include "app/game_app.h"
#include "engine/audio/audio_device.h"
#include "engine/log.h"
#include "engine/platform/process_memory.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

constexpr double TAP_SECONDS = 0.1;
constexpr double DRAG_STEP_UNITS = 0.25;  // the finger's step along a drag, so that contacts are not skipped

// Sets only a lower bound: arguments beyond the count are ignored, not refused.
void Need(const Args& args, size_t count, const char* usage) {
    if (args.size() < count) throw CommandError(std::string("usage: ") + usage);
}

// Rounds to the nearest frame, so less than half a frame becomes 0, and a negative time is raised
// to 0.
int FramesFor(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds / Driver::FRAME_SECONDS)));
}

int FingerOf(const std::string& text) {
    double f = ParseNumber(text, "finger");
    // Tested before the cast, which would quietly turn 2.5 into 2. The highest finger accepted is
    // 20.
    if (f < 0 || f > 20 || f != std::floor(f)) throw CommandError("finger must be a whole number from 0: " + text);
    return static_cast<int>(f);
}

json Wait(Driver& d, const Args& args) {
    Need(args, 1, "wait SECONDS");
    double seconds = ParseNumber(args[0], "seconds");
    // Refused here because FramesFor would turn a negative wait into no wait at all.
    if (seconds < 0) throw CommandError("seconds must not be negative");
    d.Frames(FramesFor(seconds));
    return {};
}

// A frame runs after each change, so the game is stepped once without focus and once with it again
// before the command ends.
json Blur(Driver& d, const Args&) {
    d.App().Engine().SetFocus(false);
    d.Frames(1);
    d.App().Engine().SetFocus(true);
    d.Frames(1);
    return {};
}

// One handler for four commands: "down" and "move" read a point, while "up" and "cancel" act at
// the finger's last point and need no coordinates.
json FingerCommand(const char* type, Driver& d, const Args& args) {
    bool withPoint = std::string(type) == "down" || std::string(type) == "move";
    Need(args, withPoint ? 3 : 1, withPoint ? "down|move F X Y" : "up|cancel F");
    int finger = FingerOf(args[0]);
    glm::vec2 at = d.LastPoint(finger);
    if (withPoint) at = {static_cast<float>(ParseNumber(args[1], "x")), static_cast<float>(ParseNumber(args[2], "y"))};
    d.Finger(type, finger, at);
    return {};
}

json Tap(Driver& d, const Args& args) {
    Need(args, 1, "tap PLACE");
    // Found once, before the press, so the release lands on the same point even if what was
    // touched has moved.
    glm::vec2 at = d.PlaceToWorld(args[0]);
    d.Finger("down", 0, at);
    d.Frames(FramesFor(TAP_SECONDS) - 1);
    d.Finger("up", 0, at);
    return {};
}

// Both places are found before the press, so the drag cannot shift its own target. The optional
// seconds are a hold at the end, before the finger lifts, not the length of the drag.
json Drag(Driver& d, const Args& args) {
    Need(args, 2, "drag PLACE PLACE [SECONDS]");
    glm::vec2 from = d.PlaceToWorld(args[0]);
    glm::vec2 to = d.PlaceToWorld(args[1]);
    double hold = args.size() > 2 ? ParseNumber(args[2], "seconds") : 0.0;
    d.Finger("down", 0, from);
    float length = std::hypot(to.x - from.x, to.y - from.y);
    // A length of 1.1 gives 4.4, rounded up to 5 steps of 0.22, so no step exceeds
    // DRAG_STEP_UNITS. At least one step is kept, which also avoids dividing by zero when both
    // places coincide.
    int steps = std::max(1, static_cast<int>(std::ceil(length / DRAG_STEP_UNITS)));
    // Counting from 1 to steps makes the last fraction exactly 1, so the finger reaches the target
    // before the hold.
    for (int i = 1; i <= steps; ++i) d.Finger("move", 0, from + (to - from) * (static_cast<float>(i) / steps));
    d.Frames(FramesFor(hold));
    d.Finger("up", 0, to);
    return {};
}

json LogCommand(Driver&, const Args&) {
    json problems = json::array();
    // Any level other than Error is reported as a warning.
    for (const auto& record : engine::Log::TakeProblems())
        problems.push_back({{"level", record.level == engine::LogLevel::Error ? "error" : "warning"},
                            {"message", record.message},
                            {"silenced", record.silenced}});
    json sounds = engine::AudioDevice::TakePlayedClips();
    return {{"sounds", sounds}, {"problems", problems}};
}

/// What the process holds now and at most so far, and the pixels of the textures alive now, in KiB.
json MemoryCommand(Driver&, const Args&) {
    engine::ProcessMemory memory = engine::ReadProcessMemory();
    return {{"resident_kib", memory.residentKiB},
            {"peak_kib", memory.peakKiB},
            {"texture_kib", engine::Texture::LiveBytes() / 1024}};
}

json Shot(Driver& d, const Args& args) {
    Need(args, 1, "shot FILE");
    engine::Image image = d.App().Shot();
    // Tested before saving, so that an empty picture is reported as a drawing failure and not as a
    // file that could not be written.
    if (image.Empty()) throw CommandError("nothing could be drawn");
    if (!engine::SavePng(image, args[0])) throw CommandError("could not write " + args[0]);
    return {{"file", args[0]}, {"width", image.width}, {"height", image.height}};
}

}  // namespace

void RegisterBasicCommands() {
    Driver::Register("wait", Wait);
    Driver::Register("blur", Blur);
    // These lambdas supply the word that FingerCommand both branches on and passes to the driver,
    // so it must stay spelled as its tests expect.
    Driver::Register("down", [](Driver& d, const Args& a) { return FingerCommand("down", d, a); });
    Driver::Register("move", [](Driver& d, const Args& a) { return FingerCommand("move", d, a); });
    Driver::Register("up", [](Driver& d, const Args& a) { return FingerCommand("up", d, a); });
    Driver::Register("cancel", [](Driver& d, const Args& a) { return FingerCommand("cancel", d, a); });
    Driver::Register("tap", Tap);
    Driver::Register("drag", Drag);
    Driver::Register("log", LogCommand);
    Driver::Register("memory", MemoryCommand);
    Driver::Register("shot", Shot);
}

}  // namespace playtest
