/*
 * Advances eased changes of node vectors and plays sequences of them on one timeline. Step turns
 * elapsed time into progress, Evaluate bends it, and the virtual Apply writes the result or
 * reports that the target is gone. Begin must run before the first Apply, as it captures start
 * values. A Sequence drives its children through Begin and Apply directly, bypassing their Step,
 * so it keeps their begun flags and completion calls itself.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace engine {

// Progress is clamped, but the result may leave 0..1: at 0.5 OutBack gives about 1.088 and InBack
// about -0.088. Each curve ends at 1.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float BACK = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::OutBack:
            return 1.0f + (BACK + 1.0f) * std::pow(t - 1.0f, 3.0f) + BACK * std::pow(t - 1.0f, 2.0f);
        case Ease::InBack:
            return (BACK + 1.0f) * t * t * t - BACK * t * t;
    }
    return t;
}

bool Tween::Step(float dt) {
    if (!begun) {
        begun = true;
        Begin();
    }
    elapsed += dt;
    bool ended = duration <= 0.0f || elapsed >= duration;
    // A duration of zero or less goes straight to the end and avoids the division.
    float t = duration <= 0.0f ? 1.0f : std::min(elapsed / duration, 1.0f);
    if (!Apply(Evaluate(ease, t))) return true;  // the target is gone: end quietly
    if (!ended) return false;
    // The callback is moved out and the member cleared before the call, so it can run only once.
    auto call = std::move(onComplete);
    onComplete = nullptr;
    if (call) call();
    return true;
}

// The flag covers only this tween's own callback. A Sequence finished this way still runs its
// pending callbacks and its children's completions.
void Tween::Finish(bool runCompletion) {
    if (!begun) {
        begun = true;
        Begin();
    }
    Apply(Evaluate(ease, 1.0f));
    auto call = std::move(onComplete);
    onComplete = nullptr;
    if (runCompletion && call) call();
}

namespace {

/// Eases a node's vector from its value at the start to a target.
class NodeVecTween : public Tween {
public:
    using Getter = glm::vec2 (*)(Node*);
    using Setter = void (*)(Node*, glm::vec2);
    NodeVecTween(Node* n, glm::vec2 target, float seconds, Getter g, Setter s)
        : Tween(seconds), node(n), to(target), get(g), set(s) {}

protected:
    void Begin() override {
        if (Node* n = node.Get()) from = get(n);
    }
    bool Apply(float t) override {
        Node* n = node.Get();
        // The handle is asked again at every step, so the tween ends once the node is gone.
        if (!n) return false;
        set(n, from + (to - from) * t);
        return true;
    }

private:
    Handle<Node> node;
    glm::vec2 from{0.0f}, to;
    Getter get;
    Setter set;
};

class JumpTween : public Tween {
public:
    // At least one jump is kept, since a count of zero would flatten the arc. Linear easing
    // replaces the default so that the arcs take equal time.
    JumpTween(Node* n, glm::vec2 target, float height, int count, float seconds)
        : Tween(seconds), node(n), to(target), power(height), jumps(std::max(count, 1)) {
        ease = Ease::Linear;
    }

protected:
    void Begin() override {
        if (Node* n = node.Get()) from = glm::vec2(n->Position());
    }
    bool Apply(float t) override {
        Node* n = node.Get();
        if (!n) return false;
        // The fraction is the progress within the current arc. With 2 jumps, t = 0.25 gives phase
        // 0.5 and a lift of power * 4 * 0.25 = power; t = 0.5 gives phase 0, a landing.
        float phase = std::fmod(t * jumps, 1.0f);
        // An overshooting ease can pass 1, where a new arc would otherwise begin.
        if (t >= 1.0f) phase = 0.0f;
        float lift = power * 4.0f * phase * (1.0f - phase);
        glm::vec2 p = from + (to - from) * t;
        n->SetPosition(glm::vec2(p.x, p.y + lift));
        return true;
    }

private:
    Handle<Node> node;
    glm::vec2 from{0.0f}, to;
    float power;
    int jumps;
};

}  // namespace

std::unique_ptr<Tween> TweenLocalScale(Node* node, glm::vec2 to, float seconds) {
    return std::make_unique<NodeVecTween>(
        node, to, seconds, [](Node* n) { return n->LocalScale(); }, [](Node* n, glm::vec2 v) { n->SetLocalScale(v); });
}

std::unique_ptr<Tween> TweenLocalMove(Node* node, glm::vec2 to, float seconds) {
    return std::make_unique<NodeVecTween>(
        node, to, seconds, [](Node* n) { return glm::vec2(n->LocalPosition()); },
        [](Node* n, glm::vec2 v) { n->SetLocalPosition(v); });
}

std::unique_ptr<Tween> TweenJump(Node* node, glm::vec2 to, float power, int jumps, float seconds) {
    return std::make_unique<JumpTween>(node, to, power, jumps, seconds);
}

// Starts at the current end, intervals included, and becomes the start for later Joins.
Sequence& Sequence::Append(std::unique_ptr<Tween> tween) {
    lastStart = duration;
    float length = tween->Duration();
    items.push_back({lastStart, std::move(tween), nullptr});
    duration = lastStart + length;
    return *this;
}

Sequence& Sequence::Join(std::unique_ptr<Tween> tween) {
    float length = tween->Duration();
    items.push_back({lastStart, std::move(tween), nullptr});
    // Joining 0.8 s to an appended 0.5 s makes the sequence 0.8 s long, and the next Append starts
    // at 0.8. A shorter join changes nothing.
    duration = std::max(duration, lastStart + length);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // lastStart stays, so a Join after an interval still starts with the last appended tween.
    duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    items.push_back({duration, nullptr, std::move(call)});
    return *this;
}

void Sequence::Begin() {
    // Overrides the default and any SetEase, because item times are compared with unbent time.
    ease = Ease::Linear;
}

bool Sequence::Apply(float t) {
    float now = t * duration;
    for (auto& item : items) {
        // At the end no item is skipped, even if rounding leaves now just below its start.
        if (now < item.start && !(t >= 1.0f)) continue;
        if (item.call) {
            if (!item.called) {
                item.called = true;
                item.call();
            }
            continue;
        }
        Tween& tween = *item.tween;
        // A child captures its start value only when its turn comes, so it continues from where
        // earlier items left the node.
        if (!tween.begun) {
            tween.begun = true;
            tween.Begin();
        }
        float length = tween.Duration();
        // Finished children are applied again at 1 on each later step; where two items change the
        // same value, the later in the list wins.
        float p = length <= 0.0f ? 1.0f : std::clamp((now - item.start) / length, 0.0f, 1.0f);
        if (!tween.Apply(Evaluate(tween.ease, p))) return false;
        if (p >= 1.0f && tween.onComplete) {
            auto call = std::move(tween.onComplete);
            tween.onComplete = nullptr;
            call();
        }
    }
    return true;
}

std::unique_ptr<Sequence> MakeSequence() {
    return std::make_unique<Sequence>();
}

}  // namespace engine
