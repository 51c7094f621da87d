/*
 * Turns the text properties of a drawing into clips of keyed tracks, and moves a node's parts by
 * them frame by frame. Parsing splits a property into tracks, and a track into path, property and
 * keys. Play, Sample and Tick settle the time within the current clip, and Apply then writes each
 * track's value at that time onto its node. The current clip is remembered by name and looked up
 * in `clips` at each use, so a clip that has gone ends the playing instead of leaving a dangling
 * reference.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <optional>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/read_number.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr std::string_view ANIM_PREFIX = "anim-";
constexpr std::string_view LOOP_SUFFIX = "-loop";

std::optional<AnimatedProperty> PropertyOf(std::string_view name) {
    static const std::pair<std::string_view, AnimatedProperty> NAMES[] = {{"x", AnimatedProperty::X},
                                                                          {"y", AnimatedProperty::Y},
                                                                          {"rotation", AnimatedProperty::Rotation},
                                                                          {"scaleX", AnimatedProperty::ScaleX},
                                                                          {"scaleY", AnimatedProperty::ScaleY},
                                                                          {"alpha", AnimatedProperty::Alpha},
                                                                          {"active", AnimatedProperty::Active}};
    for (const auto& [text, property] : NAMES)
        if (text == name) return property;
    return std::nullopt;
}

// Empty parts are dropped, so "a;;b;" gives just "a" and "b". The parts are views into `text`,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// One unreadable key, a negative time or an unknown property rejects the whole track, so no track
// is ever half read. "x:0=1,2=5" has two fields and moves the node itself; "Door:x:0=1,2=5" moves
// the node found as Door.
std::optional<AnimationTrack> TrackOf(std::string_view text) {
    auto fields = Split(text, ':');
    if (fields.size() == 2) fields.insert(fields.begin(), std::string_view());  // the node itself
    if (fields.size() != 3) return std::nullopt;
    auto property = PropertyOf(fields[1]);
    if (!property) return std::nullopt;
    AnimationTrack track{std::string(fields[0]), *property, {}};
    for (std::string_view key : Split(fields[2], ',')) {
        size_t equals = key.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto at = ReadNumber<float>(key.substr(0, equals));
        auto value = ReadNumber<float>(key.substr(equals + 1));
        if (!at || !value || *at < 0.0f) return std::nullopt;
        track.keys.emplace_back(*at, *value);
    }
    if (track.keys.empty()) return std::nullopt;
    // ValueAt and Length rely on time order. The sort is stable so that two keys at one time keep
    // their written order and make a jump: "0=1,0.5=1,0.5=3" holds 1 up to 0.5 and is 3 after it.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return track;
}

}  // namespace

// Needs at least one key, which TrackOf guarantees for parsed tracks. Before the first key and
// after the last one the nearest value holds. With the keys 0=1 and 0.3=-0.2, the value at 0.15 is
// 1 + (-1.2) * 0.15 / 0.3 = 0.4.
float AnimationTrack::ValueAt(float seconds) const {
    if (seconds <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (seconds <= keys[i].first) {
            auto [t0, v0] = keys[i - 1];
            auto [t1, v1] = keys[i];
            if (property == AnimatedProperty::Active) return v0;  // steps, never halfway
            return t1 > t0 ? v0 + (v1 - v0) * (seconds - t0) / (t1 - t0) : v1;
        }
    return keys.back().second;
}

// The clip lasts as long as its longest track; the shorter ones hold their last value meanwhile.
// Reading only the last key works because the keys are sorted.
float AnimationClip::Length() const {
    float length = 0.0f;
    for (const auto& track : tracks) length = std::max(length, track.keys.back().first);
    return length;
}

// An unknown name changes nothing, so a clip already playing goes on.
bool Animation::Play(std::string_view name, float playSpeed, float fromSeconds) {
    auto it = clips.find(name);
    if (it == clips.end()) return false;
    current = std::string(name);
    speed = playSpeed;
    float length = it->second.Length();
    // For a clip of 0.3 seconds, -1 and 5 both start at 0.3, and 0.1 starts at 0.1.
    time = fromSeconds < 0.0f ? length : std::clamp(fromSeconds, 0.0f, length);
    playing = true;
    // The first pose shows at once, without waiting for the next Tick.
    Apply();
    return true;
}

bool Animation::PlayBackwards(std::string_view name) {
    // The clip need not be playing: one that was stopped at 0.1 of its 0.3 seconds runs back from
    // 0.1. Any other clip gets a negative start, which Play takes as its end.
    if (current == name) return Play(name, -1.0f, time);
    return Play(name, -1.0f, -1.0f);
}

bool Animation::Sample(std::string_view name, float normalizedTime) {
    auto it = clips.find(name);
    if (it == clips.end()) return false;
    current = std::string(name);
    time = std::clamp(normalizedTime, 0.0f, 1.0f) * it->second.Length();
    playing = false;
    Apply();
    return true;
}

float Animation::NormalizedTime() const {
    auto it = clips.find(current);
    if (it == clips.end()) return 0.0f;
    float length = it->second.Length();
    // A clip whose keys all stand at 0 has no length to divide by and counts as being at its end.
    return length > 0.0f ? time / length : 1.0f;
}

void Animation::Tick() {
    if (!playing) return;
    auto it = clips.find(current);
    if (it == clips.end()) {
        playing = false;
        return;
    }
    float length = it->second.Length();
    time += Time::Delta() * speed;
    if (time > length || time < 0.0f) {
        if (it->second.loop && length > 0.0f) {
            // Wrapping by one length keeps the overshoot, so the loop doesn't drift: with a length
            // of 1, 1.02 becomes 0.02, and backwards -0.02 becomes 0.98.
            time = speed > 0.0f ? time - length : time + length;
        } else {
            // The Apply below still runs after this, so the clip rests on the pose of its exact
            // end time, however far the last frame overshot.
            time = std::clamp(time, 0.0f, length);
            playing = false;
        }
    }
    Apply();
}

void Animation::Apply() {
    auto it = clips.find(current);
    if (it == clips.end()) return;
    for (const auto& track : it->second.tracks) {
        // The path is resolved at every call, so parts may come and go while the clip plays; a
        // missing one is skipped and the other tracks still move.
        Node* target = track.path.empty() ? GetNode() : GetNode()->Find(track.path);
        if (!target) continue;
        float v = track.ValueAt(time);
        // Read afresh for each track, because an X and a Y track may move the same node: each
        // writes back the other axis as the earlier track left it.
        glm::vec3 p = target->LocalPosition();
        glm::vec2 s = target->LocalScale();
        switch (track.property) {
            case AnimatedProperty::X:
                target->SetLocalPosition(glm::vec2(v, p.y));
                break;
            case AnimatedProperty::Y:
                target->SetLocalPosition(glm::vec2(p.x, v));
                break;
            case AnimatedProperty::Rotation:
                target->SetLocalRotation(v);
                break;
            case AnimatedProperty::ScaleX:
                target->SetLocalScale({v, s.y});
                break;
            case AnimatedProperty::ScaleY:
                target->SetLocalScale({s.x, v});
                break;
            case AnimatedProperty::Alpha:
                if (auto* sprite = target->GetComponent<SpriteRenderer>()) sprite->color.a = v;
                break;
            case AnimatedProperty::Active:
                target->SetActive(v >= 0.5f);
                break;
        }
    }
}

// The copy gets the clips but not the playing state: it starts stopped, with no current clip.
std::unique_ptr<Component> Animation::Clone() const {
    auto copy = std::make_unique<Animation>();
    copy->clips = clips;
    return copy;
}

std::optional<std::map<std::string, AnimationClip, std::less<>>> Animation::ClipsFromProperties(const Node& node) {
    std::map<std::string, AnimationClip, std::less<>> found;
    for (const auto& [key, value] : node.Properties()) {
        if (key.rfind(ANIM_PREFIX, 0) != 0) continue;
        std::string name = key.substr(ANIM_PREFIX.size());
        // "anim-open-loop" sets the flag of the clip "open". The name must be longer than the
        // suffix, so that a clip name is left over.
        if (name.size() > LOOP_SUFFIX.size() &&
            name.compare(name.size() - LOOP_SUFFIX.size(), LOOP_SUFFIX.size(), LOOP_SUFFIX) == 0) {
            // The flag may come before or after the tracks in the properties, since whichever is
            // first creates the entry.
            found[name.substr(0, name.size() - LOOP_SUFFIX.size())].loop = value == "true";
            continue;
        }
        AnimationClip& clip = found[name];
        for (std::string_view text : Split(value, ';')) {
            if (auto track = TrackOf(text))
                clip.tracks.push_back(*track);
            else
                Log::Error("node {}: animation {} has a track that cannot be read: {}", node.Name(), name, text);
        }
    }
    // Drops names that have only a loop flag or no readable track, so each clip returned has
    // something to play.
    std::erase_if(found, [](const auto& entry) { return entry.second.tracks.empty(); });
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace engine
