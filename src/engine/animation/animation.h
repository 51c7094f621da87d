#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class Node;

/// Which part of a node a track moves.
enum class AnimatedProperty { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active };

/// One property of one node below the animated one, eased linearly between keys.
struct AnimationTrack {
    std::string path;  // below the animated node; empty for the node itself
    AnimatedProperty property = AnimatedProperty::X;
    std::vector<std::pair<float, float>> keys;  // (seconds, value), in time order

    float ValueAt(float seconds) const;
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    float Length() const;
};

/// Authored animations of a node: named clips of tracks that move its parts, played forwards or backwards, once or
/// looping. Drawings give them as `data-anim-<name>="Door:scaleX:0=1,0.3=-0.2;Knob:active:0=1,0.15=0"` (a track is
/// "path:property:time=value,..."; properties x, y, rotation, scaleX, scaleY, alpha, active) and
/// `data-anim-<name>-loop="true"`.
class Animation : public Behaviour {
public:
    std::map<std::string, AnimationClip, std::less<>> clips;

    /// Plays a clip from a time (seconds; negative: from its end when backwards), forwards (speed > 0) or backwards.
    bool Play(std::string_view name, float speed = 1.0f, float fromSeconds = 0.0f);
    /// Plays backwards from where the clip stands now (or from its end when another clip stood).
    bool PlayBackwards(std::string_view name);
    /// Shows a clip at a fraction 0..1 of its length and stops there.
    bool Sample(std::string_view name, float normalizedTime);
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && current == name; }
    const std::string& Current() const { return current; }
    /// Where the current clip stands, 0 at its start and 1 at its end.
    float NormalizedTime() const;

    void Tick() override;
    std::unique_ptr<Component> Clone() const override;

    /// Reads the clips that a drawing gave a node as properties; nothing when it gave none.
    static std::optional<std::map<std::string, AnimationClip, std::less<>>> ClipsFromProperties(const Node& node);

private:
    void Apply();

    std::string current;
    float time = 0.0f;  // seconds into the current clip
    float speed = 1.0f;
    bool playing = false;
};

}  // namespace engine
