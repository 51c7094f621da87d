#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"

#include "engine/math.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

/// Changes one or two parts of a node's transform or activity and leaves the rest; a missing target (never set, or
/// since destroyed) is quietly skipped, so callers need not check the parts they were given.
class QorvTransform {
public:
    using Target = const engine::Handle<engine::Node>&;

    QorvTransform() = delete;

    static void SetObjectActive(Target target, bool active);
    /// 1 for a missing target.
    static float GetLocalScaleY(Target target);
    static void SetLocalScaleX(Target target, float x);
    static void SetLocalScaleY(Target target, float y);
    static void SetLocalScaleXY(Target target, float x, float y);
    /// The plane has no depth scale, so z is not kept.
    static void SetLocalScaleXYZ(Target target, float x, float y, float z);
    static void SetX(Target target, float x);
    static void SetY(Target target, float y);
    static void SetXY(Target target, float x, float y);
    static void SetZ(Target target, double z);
    static void SetLocalX(Target target, float x);
    static void SetLocalY(Target target, float y);
    static void SetLocalZ(Target target, double z);
    static void SetLocalXY(Target target, float x, float y);
    static void SetLocalXY(Target target, glm::vec2 position);
    static void SetLocalXYZ(Target target, float x, float y, double z);
    /// Degrees counter-clockwise.
    static void SetLocalRotationZ(Target target, float degrees);
    static void SetSpriteColor(const engine::Handle<engine::SpriteRenderer>& renderer, engine::Color color);
    /// Keeps red, green and blue.
    static void SetSpriteAlpha(const engine::Handle<engine::SpriteRenderer>& renderer, float alpha);
};
