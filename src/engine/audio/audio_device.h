#pragma once
#include <string>
#include <vector>

namespace engine {

enum class AudioOutput {
    Speakers,  // the machine's sound device, or silence when it has none
    Silent,    // for tools and tests: clips load and time passes, but nothing is heard
};

/// The one sound device of the program. Without a device the game plays silently, says so once in the log, and its
/// sources still report playing for as long as their clips last, so that nothing else behaves differently.
class AudioDevice {
public:
    /// Opens the device; later calls do nothing. Clips and sources that are used first start it with Speakers.
    static void Start(AudioOutput output);
    /// Closes the device at the end of the program, after every clip and source is gone.
    static void Stop();
    /// Whether sound is actually heard.
    static bool IsAudible();

    /// Moves the clock on which a silent device times its sources; the frame loop calls it with each frame's seconds.
    static void Advance(double seconds);
    /// Seconds on that clock since the program started.
    static double Now();

    /// Names of the clips that started playing since the last call, oldest first; the list is then emptied.
    static std::vector<std::string> TakePlayedClips();

private:
    friend class AudioSource;
    friend class AudioClip;

    static bool EnsureStarted();  // false when clips cannot even be decoded
    static int TakeChannel();
    static void GiveBackChannel(int channel);
    static void NotePlayed(const std::string& clipName);
    static int Generation();  // grows each time the device closes, so that older channels are known to be stale
};

}  // namespace engine
