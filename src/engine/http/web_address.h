#pragma once
#include <string_view>

namespace engine {

/// True for an absolute http or https address with a host and no spaces or control characters; the only addresses
/// that the game fetches or hands to the browser.
bool IsWebAddress(std::string_view url);

}  // namespace engine
