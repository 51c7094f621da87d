/*
 * Tests the transform helpers on targets that are missing and on live nodes. EverySetter lists the
 * calls that take a node handle, so that one loop can run them all on an empty handle and on one
 * whose node was destroyed. The remaining tests check that a call leaves the values it does not
 * name as they were, with a parent in place to tell world from local positions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/util/qorv_transform.h"

namespace {

using Setter = std::function<void(const engine::Handle<engine::Node>&)>;

// A new node setter has to be added here, or the test for missing targets will not cover it.
const std::vector<Setter>& EverySetter() {
    static const std::vector<Setter> setters = {
        [](auto& t) { QorvTransform::SetObjectActive(t, false); },
        [](auto& t) { QorvTransform::SetLocalScaleX(t, 2); },
        [](auto& t) { QorvTransform::SetLocalScaleY(t, 2); },
        [](auto& t) { QorvTransform::SetLocalScaleXY(t, 2, 3); },
        [](auto& t) { QorvTransform::SetLocalScaleXYZ(t, 2, 3, 4); },
        [](auto& t) { QorvTransform::SetX(t, 5); },
        [](auto& t) { QorvTransform::SetY(t, 5); },
        [](auto& t) { QorvTransform::SetXY(t, 5, 6); },
        [](auto& t) { QorvTransform::SetZ(t, -1); },
        [](auto& t) { QorvTransform::SetLocalX(t, 5); },
        [](auto& t) { QorvTransform::SetLocalY(t, 5); },
        [](auto& t) { QorvTransform::SetLocalZ(t, -1); },
        [](auto& t) { QorvTransform::SetLocalXY(t, 5, 6); },
        [](auto& t) { QorvTransform::SetLocalXY(t, glm::vec2(5, 6)); },
        [](auto& t) { QorvTransform::SetLocalXYZ(t, 5, 6, -1); },
        [](auto& t) { QorvTransform::SetLocalRotationZ(t, 30); },
    };
    return setters;
}

}  // namespace

TEST(QorvTransform, AMissingTargetIsSkippedByEveryOperation) {
    engine::Engine engine{engine::EngineConfig{}};
    engine::Handle<engine::Node> never;
    engine::Handle<engine::Node> gone(engine::Node::Create("Gone"));
    // The handle was valid until here, unlike never, which was empty from the start; both must
    // count as missing.
    gone->DestroyImmediate();
    for (const auto* target : {&never, &gone}) {
        for (const Setter& set : EverySetter()) set(*target);
        // With no node to ask, the getter falls back to a scale of 1.
        EXPECT_FLOAT_EQ(QorvTransform::GetLocalScaleY(*target), 1.0f);
    }
    // The sprite helpers take a renderer handle, so they do not fit the list of setters and are
    // called separately.
    engine::Handle<engine::SpriteRenderer> noSprite;
    QorvTransform::SetSpriteColor(noSprite, engine::WHITE);
    QorvTransform::SetSpriteAlpha(noSprite, 0.5f);
}

TEST(QorvTransform, AlphaKeepsTheSpritesColour) {
    engine::Engine engine{engine::EngineConfig{}};
    auto* sprite = engine::Node::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    QorvTransform::SetSpriteColor(sprite, {1, 0.5f, 0.2f, 1});
    QorvTransform::SetSpriteAlpha(sprite, 0.3f);
    // Only the last part moves, from 1 to 0.3.
    EXPECT_EQ(sprite->color, (engine::Color{1, 0.5f, 0.2f, 0.3f}));
}

TEST(QorvTransform, EachOperationChangesOnlyWhatItNames) {
    engine::Engine engine{engine::EngineConfig{}};
    engine::Node* parent = engine::Node::Create("Parent");
    parent->SetLocalPosition(glm::vec3(10, 20, 1));
    engine::Node* node = engine::Node::Create("Node", parent);
    // Under the parent at 10, 20, 1 this puts the node at 11, 22, 1.5 in the world.
    node->SetLocalPosition(glm::vec3(1, 2, 0.5f));
    node->SetLocalScale({3, 4});

    QorvTransform::SetX(node, 0);
    EXPECT_FLOAT_EQ(node->Position().x, 0);
    EXPECT_FLOAT_EQ(node->Position().y, 22);
    EXPECT_FLOAT_EQ(node->Position().z, 1.5f);
    QorvTransform::SetLocalY(node, 7);
    // SetX works in world space: to stand at 0 under a parent at 10, the local x became -10, and
    // SetLocalY left it there.
    EXPECT_FLOAT_EQ(node->LocalPosition().x, -10);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 7);
    QorvTransform::SetLocalScaleY(node, 5);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 3);
    EXPECT_FLOAT_EQ(QorvTransform::GetLocalScaleY(node), 5);
    QorvTransform::SetZ(node, -2);
    EXPECT_DOUBLE_EQ(node->WorldZ(), -2);
    // The parent's 20 plus the local 7 set above; SetZ did not touch it.
    EXPECT_FLOAT_EQ(node->Position().y, 27);
}
