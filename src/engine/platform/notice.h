#pragma once
#include <string>

namespace engine {

/// Tells the person at the computer something in a small window of its own, even before the game's window opens;
/// returns once it is closed. Where no window can be shown, nothing happens.
void ShowNotice(const std::string& title, const std::string& text);

}  // namespace engine
