#pragma once

namespace test_support {

/// One frame of the game at sixty frames a second, as the tests step it.
inline constexpr double FRAME_SECONDS = 1.0 / 60.0;

}  // namespace test_support
