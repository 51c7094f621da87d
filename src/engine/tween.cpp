#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/math.h"
#include "engine/node.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float BACK = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::OutBack:
            return 1.0f + (BACK + 1.0f) * std::pow(t - 1.0f, 3.0f) + BACK * std::pow(t - 1.0f, 2.0f);
        case Ease::InBack:
            return (BACK + 1.0f) * t * t * t - BACK * t * t;
        case Ease::OutBounce: {
            constexpr float N = 7.5625f;
            constexpr float D = 2.75f;
            if (t < 1.0f / D) return N * t * t;
            float u = 0.0f;
            if (t < 2.0f / D) {
                u = t - 1.5f / D;
                return N * u * u + 0.75f;
            }
            if (t < 2.5f / D) {
                u = t - 2.25f / D;
                return N * u * u + 0.9375f;
            }
            u = t - 2.625f / D;
            return N * u * u + 0.984375f;
        }
        case Ease::InOutSine:
            return -(std::cos(glm::pi<float>() * t) - 1.0f) / 2.0f;
    }
    return t;
}

bool Tween::Step(float dt) {
    if (delay > 0.0f) {
        delay -= dt;
        if (delay > 0.0f) return false;
        dt = -delay;
        delay = 0.0f;
    }
    if (!begun) {
        begun = true;
        Begin();
    }
    elapsed += dt;
    bool loopEnded = duration <= 0.0f || elapsed >= duration;
    float t = duration <= 0.0f ? 1.0f : std::min(elapsed / duration, 1.0f);
    bool backwards = loopYoyo && (loopsDone % 2 == 1);
    if (!Apply(Evaluate(ease, backwards ? 1.0f - t : t))) return true;  // the target is gone: end quietly
    if (!loopEnded) return false;
    ++loopsDone;
    if (loops < 0 || loopsDone < loops) {
        elapsed = 0.0f;
        if (!loopYoyo) Reset();
        return false;
    }
    auto call = std::move(onComplete);
    onComplete = nullptr;
    if (call) call();
    return true;
}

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

class RotationTween : public Tween {
public:
    RotationTween(Node* n, float target, float seconds) : Tween(seconds), node(n), to(target) {}

protected:
    void Begin() override {
        if (Node* n = node.Get()) from = n->LocalRotation();
    }
    bool Apply(float t) override {
        Node* n = node.Get();
        if (!n) return false;
        n->SetLocalRotation(from + (to - from) * t);
        return true;
    }

private:
    Handle<Node> node;
    float from = 0.0f, to;
};

class JumpTween : public Tween {
public:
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
        float phase = std::fmod(t * jumps, 1.0f);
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

class FloatTween : public Tween {
public:
    FloatTween(float a, float b, float seconds, std::function<void(float)> s, std::function<bool()> ok)
        : Tween(seconds), from(a), to(b), set(std::move(s)), alive(std::move(ok)) {}

protected:
    bool Apply(float t) override {
        if (alive && !alive()) return false;
        set(from + (to - from) * t);
        return true;
    }

private:
    float from, to;
    std::function<void(float)> set;
    std::function<bool()> alive;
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

std::unique_ptr<Tween> TweenMove(Node* node, glm::vec2 to, float seconds) {
    return std::make_unique<NodeVecTween>(
        node, to, seconds, [](Node* n) { return glm::vec2(n->Position()); },
        [](Node* n, glm::vec2 v) { n->SetPosition(v); });
}

std::unique_ptr<Tween> TweenLocalRotation(Node* node, float toDegrees, float seconds) {
    return std::make_unique<RotationTween>(node, toDegrees, seconds);
}

std::unique_ptr<Tween> TweenJump(Node* node, glm::vec2 to, float power, int jumps, float seconds) {
    return std::make_unique<JumpTween>(node, to, power, jumps, seconds);
}

std::unique_ptr<Tween> TweenFloat(float from, float to, float seconds, std::function<void(float)> set,
                                  std::function<bool()> alive) {
    return std::make_unique<FloatTween>(from, to, seconds, std::move(set), std::move(alive));
}

Sequence& Sequence::Append(std::unique_ptr<Tween> tween) {
    lastStart = duration;
    float length = tween->Duration() + tween->delay;
    tween->delay = 0.0f;
    items.push_back({lastStart, std::move(tween), nullptr});
    duration = lastStart + length;
    return *this;
}

Sequence& Sequence::Join(std::unique_ptr<Tween> tween) {
    float length = tween->Duration() + tween->delay;
    tween->delay = 0.0f;
    items.push_back({lastStart, std::move(tween), nullptr});
    duration = std::max(duration, lastStart + length);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    items.push_back({duration, nullptr, std::move(call)});
    return *this;
}

void Sequence::Begin() {
    ease = Ease::Linear;
}

bool Sequence::Apply(float t) {
    float now = t * duration;
    for (auto& item : items) {
        if (now < item.start && !(t >= 1.0f)) continue;
        if (item.call) {
            if (!item.called) {
                item.called = true;
                item.call();
            }
            continue;
        }
        Tween& tween = *item.tween;
        if (!tween.begun) {
            tween.begun = true;
            tween.Begin();
        }
        float length = tween.Duration();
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

void Sequence::Reset() {
    for (auto& item : items) {
        item.called = false;
        if (item.tween) item.tween->begun = false;
    }
}

std::unique_ptr<Sequence> MakeSequence() {
    return std::make_unique<Sequence>();
}

}  // namespace engine
