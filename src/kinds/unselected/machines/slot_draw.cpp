/*
 * Draws random indices in one step from a range that already leaves out the unwanted ones, instead
 * of drawing again until one fits.
 */
#include "kinds/unselected/machines/slot_draw.h"

#include <algorithm>

#include "engine/random.h"

namespace SlotDraw {

int OtherThan(int count, int avoid) {
    if (count < 2 || avoid < 0 || avoid >= count) return engine::Random::Int(0, count - 1);
    // With a count of 5 and 2 to avoid, the draw is 0 to 3: 0 and 1 stand, while 2 and 3 become 3
    // and 4.
    int drawn = engine::Random::Int(0, count - 2);
    return drawn >= avoid ? drawn + 1 : drawn;
}

int NotShown(const std::vector<std::string>& icons, const std::vector<std::string>& shown) {
    std::vector<int> fresh;
    for (size_t i = 0; i < icons.size(); ++i)
        if (std::find(shown.begin(), shown.end(), icons[i]) == shown.end()) fresh.push_back(static_cast<int>(i));
    if (fresh.empty()) return engine::Random::Int(0, static_cast<int>(icons.size()) - 1);
    return fresh[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(fresh.size()) - 1))];
}

}  // namespace SlotDraw
