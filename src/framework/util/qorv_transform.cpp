/*
 * Offers static setters for a node's transform and a sprite's colour that tolerate a target which
 * is gone. Each one resolves its handle on every call and does nothing when that gives null, so
 * callers need no check of their own. Setters for one axis read the other from the node and write
 * both back, because the node takes position and scale as pairs.
 */
#include "framework/util/qorv_transform.h"

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

void QorvTransform::SetObjectActive(Target target, bool active) {
    if (engine::Node* node = target.Get()) node->SetActive(active);
}

float QorvTransform::GetLocalScaleY(Target target) {
    engine::Node* node = target.Get();
    // A missing node reports 1, the neutral scale, so a caller that multiplies by the result is
    // unaffected.
    return node ? node->LocalScale().y : 1.0f;
}

void QorvTransform::SetLocalScaleX(Target target, float x) {
    if (engine::Node* node = target.Get()) node->SetLocalScale({x, node->LocalScale().y});
}

void QorvTransform::SetLocalScaleY(Target target, float y) {
    if (engine::Node* node = target.Get()) node->SetLocalScale({node->LocalScale().x, y});
}

void QorvTransform::SetLocalScaleXY(Target target, float x, float y) {
    if (engine::Node* node = target.Get()) node->SetLocalScale({x, y});
}

// The last value is ignored, since a node's scale has only x and y.
void QorvTransform::SetLocalScaleXYZ(Target target, float x, float y, float) {
    SetLocalScaleXY(target, x, y);
}

void QorvTransform::SetX(Target target, float x) {
    if (engine::Node* node = target.Get()) node->SetPosition(glm::vec2(x, node->Position().y));
}

void QorvTransform::SetY(Target target, float y) {
    if (engine::Node* node = target.Get()) node->SetPosition(glm::vec2(node->Position().x, y));
}

void QorvTransform::SetXY(Target target, float x, float y) {
    if (engine::Node* node = target.Get()) node->SetPosition(glm::vec2(x, y));
}

// Depth is set apart from the x and y position and is a double, so it does not pass through the
// float vector.
void QorvTransform::SetZ(Target target, double z) {
    if (engine::Node* node = target.Get()) node->SetWorldZ(z);
}

void QorvTransform::SetLocalX(Target target, float x) {
    if (engine::Node* node = target.Get()) node->SetLocalPosition(glm::vec2(x, node->LocalPosition().y));
}

void QorvTransform::SetLocalY(Target target, float y) {
    if (engine::Node* node = target.Get()) node->SetLocalPosition(glm::vec2(node->LocalPosition().x, y));
}

void QorvTransform::SetLocalZ(Target target, double z) {
    if (engine::Node* node = target.Get()) node->SetLocalZ(z);
}

void QorvTransform::SetLocalXY(Target target, float x, float y) {
    SetLocalXY(target, glm::vec2(x, y));
}

void QorvTransform::SetLocalXY(Target target, glm::vec2 position) {
    if (engine::Node* node = target.Get()) node->SetLocalPosition(position);
}

// The handle is resolved once for both calls, so position and depth are set on the same node or
// not at all.
void QorvTransform::SetLocalXYZ(Target target, float x, float y, double z) {
    if (engine::Node* node = target.Get()) {
        node->SetLocalPosition(glm::vec2(x, y));
        node->SetLocalZ(z);
    }
}

void QorvTransform::SetLocalRotationZ(Target target, float degrees) {
    if (engine::Node* node = target.Get()) node->SetLocalRotation(degrees);
}

void QorvTransform::SetSpriteColor(const engine::Handle<engine::SpriteRenderer>& renderer, engine::Color color) {
    if (engine::SpriteRenderer* sprite = renderer.Get()) sprite->color = color;
}

// Changes only the alpha and leaves red, green and blue as they are, unlike SetSpriteColor, which
// replaces all four.
void QorvTransform::SetSpriteAlpha(const engine::Handle<engine::SpriteRenderer>& renderer, float alpha) {
    if (engine::SpriteRenderer* sprite = renderer.Get()) sprite->color.a = alpha;
}
