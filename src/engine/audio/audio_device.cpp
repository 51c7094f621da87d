#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/log.h"
#include "engine/platform/processor_features.h"

namespace engine {
namespace {

constexpr int DEVICE_RATE = 44100;  // the rate of every baked clip, so nothing is resampled
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_FRAMES = 1024;  // about 23 ms: short enough for a tap to feel immediate
// A scene has the ring of one-shots, the music, and a player for each item that sounds; more are added when needed.
constexpr int FIRST_MIXER_CHANNELS = 64;
constexpr size_t MAX_KEPT_PLAYED = 1000;  // names kept when nobody asks for them

struct DeviceState {
    bool started = false;
    bool open = false;     // the mixer is open, on a real device or, for decoding only, on the silent one
    bool audible = false;  // and it is a real device
    int generation = 1;
    double clock = 0;
    std::vector<bool> channelTaken;
    std::vector<std::string> played;
};

DeviceState device;

bool OpenMixer() {
    if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_CHUNK_FRAMES) != 0) return false;
    // Every clip is Ogg Vorbis: without its decoder the mixer opens but reads none of them.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Error("Sound clips cannot be decoded: {}", Mix_GetError());
    device.channelTaken.assign(static_cast<size_t>(Mix_AllocateChannels(FIRST_MIXER_CHANNELS)), false);
    return true;
}

std::string OpenSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::string("no sound device (driver ") + (driver ? driver : "none") + ")";
    }
    if (!OpenMixer()) {
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    return "";
}

/// The silent device still decodes clips, with SDL's dummy driver, so that they load the same and know their length.
void OpenSilence() {
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !OpenMixer()) {
        Log::Error("Sound clips cannot be read: {}", SDL_GetError());
        return;
    }
    device.open = true;
}

}  // namespace

void AudioDevice::Start(AudioOutput output) {
    if (device.started) return;
    device.started = true;
    LearnProcessorFeatures();  // before the sound device's own thread starts
    std::string reason = output == AudioOutput::Silent ? "this program plays silently" : OpenSpeakers();
    if (reason.empty()) {
        device.open = true;
        device.audible = true;
        Log::Info("Sound plays through {}", SDL_GetCurrentAudioDriver());
        return;
    }
    Log::Info("No sound: {}; the game plays silently", reason);
    OpenSilence();
}

void AudioDevice::Stop() {
    if (!device.started) return;
    if (device.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = DeviceState{false, false, false, device.generation + 1, device.clock, {}, {}};
}

bool AudioDevice::IsAudible() {
    return device.audible;
}

void AudioDevice::Advance(double seconds) {
    if (seconds > 0) device.clock += seconds;
}

double AudioDevice::Now() {
    return device.clock;
}

std::vector<std::string> AudioDevice::TakePlayedClips() {
    std::vector<std::string> taken;
    taken.swap(device.played);
    return taken;
}

bool AudioDevice::EnsureStarted() {
    if (!device.started) Start(AudioOutput::Speakers);
    return device.open;
}

int AudioDevice::TakeChannel() {
    if (!EnsureStarted()) return -1;
    for (size_t c = 0; c < device.channelTaken.size(); ++c) {
        if (!device.channelTaken[c]) {
            device.channelTaken[c] = true;
            return static_cast<int>(c);
        }
    }
    int first = static_cast<int>(device.channelTaken.size());
    device.channelTaken.assign(static_cast<size_t>(Mix_AllocateChannels(first * 2)), true);
    for (size_t c = static_cast<size_t>(first) + 1; c < device.channelTaken.size(); ++c) device.channelTaken[c] = false;
    return first;
}

void AudioDevice::GiveBackChannel(int channel) {
    if (channel < 0 || static_cast<size_t>(channel) >= device.channelTaken.size()) return;
    Mix_HaltChannel(channel);
    device.channelTaken[static_cast<size_t>(channel)] = false;
}

void AudioDevice::NotePlayed(const std::string& clipName) {
    if (device.played.size() < MAX_KEPT_PLAYED) device.played.push_back(clipName);
}

int AudioDevice::Generation() {
    return device.generation;
}

}  // namespace engine
