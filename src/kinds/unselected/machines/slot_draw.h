#pragma once
#include <string>
#include <vector>

/// The slot machine's random pictures. Every draw ends: where no picture meets the wish, any picture is taken.
namespace SlotDraw {

/// An index from 0 to `count` - 1 other than `avoid`; any index when there is no other. `count` is at least 1.
int OtherThan(int count, int avoid);
/// An index of `icons` whose sprite name is not among `shown`; any index when every one is shown. `icons` is not
/// empty.
int NotShown(const std::vector<std::string>& icons, const std::vector<std::string>& shown);

}  // namespace SlotDraw
