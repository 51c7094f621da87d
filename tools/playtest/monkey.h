#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

class Driver;

/// How long random fingers play, and how often the town is looked over meanwhile.
struct MonkeyPlan {
    int frames = 600;
    int auditEvery = 300;       // frames between looks at the whole town
    bool changeScreens = true;  // false: the fingers stay on the screen they found
};

/// What a run of random fingers saw. A run replays exactly from the driver's seed, fingerprint and faults included.
struct MonkeyRun {
    int frames = 0;
    int sceneChanges = 0;
    int focusLosses = 0;
    int audits = 0;
    size_t charactersSeen = 0;
    size_t keepersSeen = 0;
    std::vector<int> placesVisited;
    std::vector<std::string> faults;  // "frame N: what went wrong"
    uint64_t fingerprint = 0;
};

/// Lets random fingers loose on the game: touches, drags and cancels of up to five fingers at once anywhere on the
/// screen, changes of screen and losses of focus. Every frame it checks that touches are not left blocked and that
/// nothing was logged as a problem; every few hundred frames it looks over the town (TownAudit).
MonkeyRun RunMonkey(Driver& d, const MonkeyPlan& plan);

}  // namespace playtest
