#pragma once
#include <optional>

namespace engine {

enum class PlatformType { Editor = 0, PC = 1, Android = 2, IOS = 3 };

/// What this build runs on; the desktop game is PC.
inline constexpr PlatformType PLATFORM = PlatformType::PC;

inline constexpr double SLEEP_TIMEOUT_SECONDS = 300.0;

/// Keeps the screen awake while the game is played and lets it sleep once nobody has touched it for the timeout.
class ScreenSleep {
public:
    void SetTimeout(double seconds);
    double Timeout() const { return timeout; }
    /// Once a frame, with that frame's seconds and whether any finger or key moved in it.
    void Update(double frameSeconds, bool hadInput);
    bool KeepsAwake() const { return awake; }

private:
    void Apply();

    double timeout = SLEEP_TIMEOUT_SECONDS;
    double idle = 0.0;
    bool awake = false;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

/// On a phone a screen larger than 1280 x 720 is lowered to 720 lines (or 1280 columns) at its own shape, to spare
/// the graphics; nothing when the size stays as it is, and on every other platform.
std::optional<ScreenSize> CappedResolution(PlatformType platform, ScreenSize screen);

}  // namespace engine
