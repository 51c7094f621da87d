#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playtest {

/// What the whole town must keep true however it is played: every character exists exactly once, no index is used
/// twice, and nothing that cannot be used up disappears. A running place is saved first, as a loss of focus saves
/// it, so that the scene model holds every item of the town; each look then compares it with what earlier looks saw.
class TownAudit {
public:
    /// The faults found by this look, one sentence each; none when all holds.
    std::vector<std::string> Check();
    /// A number that two runs share when they left the town the same, for replaying a seed.
    uint64_t Fingerprint() const;

    size_t CharactersSeen() const { return characters.size(); }
    size_t KeepersSeen() const { return keepers.size(); }

private:
    std::map<uint32_t, std::string> characters;  // every character seen: index -> item id
    std::map<uint32_t, std::string> keepers;     // every item seen that nothing can use up: index -> item id
};

}  // namespace playtest
