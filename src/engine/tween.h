#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/schedule.h"

namespace engine {

class Node;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBack,
    OutBounce,
    InOutSine
};

/// Maps a linear progress 0..1 to an eased one.
float Evaluate(Ease ease, float t);

/// A change over time: a value eased from where it stands when the tween starts to its end, or a sequence of tweens.
/// Made with the functions below and played on a node (NodeSchedule::Play); it stops when its target is gone.
class Tween {
public:
    virtual ~Tween() = default;
    Tween& SetEase(Ease value) {
        ease = value;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay = seconds;
        return *this;
    }
    /// -1 repeats for ever; yoyo plays every other loop backwards.
    Tween& SetLoops(int count, bool yoyo = false) {
        loops = count;
        loopYoyo = yoyo;
        return *this;
    }
    Tween& OnComplete(std::function<void()> call) {
        onComplete = std::move(call);
        return *this;
    }
    ScheduleId Id() const { return id; }
    float Duration() const { return duration; }

    /// Advances by dt; true once finished (the completion call has run).
    bool Step(float dt);
    /// Jumps to the end (optionally running the completion call).
    void Finish(bool runCompletion);

protected:
    Tween(float seconds) : duration(seconds) {}
    /// Captures start values; called once, when the delay is over.
    virtual void Begin() {}
    /// Applies eased progress 0..1; returns false when the target is gone.
    virtual bool Apply(float t) = 0;
    virtual void Reset() {}

    float duration;
    Ease ease = Ease::OutQuad;

private:
    friend class NodeSchedule;
    friend class Sequence;
    ScheduleId id = 0;
    float delay = 0.0f;
    float elapsed = 0.0f;
    int loops = 1;
    int loopsDone = 0;
    bool loopYoyo = false;
    bool begun = false;
    std::function<void()> onComplete;
};

/// Tweens of a node's transform (world position for Move, local for the others).
std::unique_ptr<Tween> TweenLocalScale(Node* node, glm::vec2 to, float seconds);
std::unique_ptr<Tween> TweenLocalMove(Node* node, glm::vec2 to, float seconds);
std::unique_ptr<Tween> TweenMove(Node* node, glm::vec2 to, float seconds);
std::unique_ptr<Tween> TweenLocalRotation(Node* node, float toDegrees, float seconds);
/// Moves to `to` in `jumps` arcs that rise `power` units above the straight line.
std::unique_ptr<Tween> TweenJump(Node* node, glm::vec2 to, float power, int jumps, float seconds);
/// Any value: `set` receives from..to; `alive` (optional) tells whether the target still exists.
std::unique_ptr<Tween> TweenFloat(float from, float to, float seconds, std::function<void(float)> set,
                                  std::function<bool()> alive = nullptr);

/// Tweens one after another; Join runs one alongside the last appended.
class Sequence : public Tween {
public:
    Sequence() : Tween(0.0f) {}
    Sequence& Append(std::unique_ptr<Tween> tween);
    Sequence& Join(std::unique_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);

protected:
    void Begin() override;
    bool Apply(float t) override;
    void Reset() override;

private:
    struct Item {
        float start;
        std::unique_ptr<Tween> tween;
        std::function<void()> call;
        bool called = false;
    };
    std::vector<Item> items;
    float lastStart = 0.0f;
};

std::unique_ptr<Sequence> MakeSequence();

}  // namespace engine
