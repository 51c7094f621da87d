#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/schedule.h"

namespace engine {

class Node;

enum class Ease { Linear, OutQuad, OutBack, InBack };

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
    /// Captures start values; called once, at the first step.
    virtual void Begin() {}
    /// Applies eased progress 0..1; returns false when the target is gone.
    virtual bool Apply(float t) = 0;

    float duration;
    Ease ease = Ease::OutQuad;

private:
    friend class NodeSchedule;
    friend class Sequence;
    ScheduleId id = 0;
    float elapsed = 0.0f;
    bool begun = false;
    std::function<void()> onComplete;
};

/// Tweens of a node's local transform.
std::unique_ptr<Tween> TweenLocalScale(Node* node, glm::vec2 to, float seconds);
std::unique_ptr<Tween> TweenLocalMove(Node* node, glm::vec2 to, float seconds);
/// Moves to `to` in `jumps` arcs that rise `power` units above the straight line.
std::unique_ptr<Tween> TweenJump(Node* node, glm::vec2 to, float power, int jumps, float seconds);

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
