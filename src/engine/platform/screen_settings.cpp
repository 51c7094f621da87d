/*
 * Turns idle time into SDL's screen saver switch, and works out a reduced resolution for large
 * Android screens.
 */
#include "engine/platform/screen_settings.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

constexpr int CAP_WIDTH = 1280;
constexpr int CAP_HEIGHT = 720;
constexpr float CAP_ASPECT = 1.7777778f;  // 16:9; single precision throughout decides cases such as 2400 x 1080

}  // namespace

void ScreenSleep::SetTimeout(double seconds) {
    timeout = seconds;
    // Counts as input: idle restarts at 0, so a timeout of 0 or less lets the screen sleep at
    // once.
    Update(0.0, true);
}

void ScreenSleep::Update(double frameSeconds, bool hadInput) {
    idle = hadInput ? 0.0 : idle + frameSeconds;
    bool keepAwake = idle < timeout;
    // SDL is called only when the state changes, not every frame.
    if (keepAwake == awake) return;
    awake = keepAwake;
    Apply();
}

void ScreenSleep::Apply() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::optional<ScreenSize> CappedResolution(PlatformType platform, ScreenSize screen) {
    // Both sides must exceed the cap, so 2000 x 720 stays as it is.
    if (platform != PlatformType::Android || screen.width <= CAP_WIDTH || screen.height <= CAP_HEIGHT)
        return std::nullopt;
    float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // 3000 x 1300 gives 1661.5 columns, rounded up to 1662 x 720.
    if (aspect > CAP_ASPECT) return ScreenSize{static_cast<int>(std::ceil(aspect * CAP_HEIGHT)), CAP_HEIGHT};
    // 1900 x 1300 gives 875.8 lines, rounded down to 1280 x 875.
    if (aspect < CAP_ASPECT) return ScreenSize{CAP_WIDTH, static_cast<int>(std::floor(CAP_WIDTH / aspect))};
    return ScreenSize{CAP_WIDTH, CAP_HEIGHT};
}

}  // namespace engine
