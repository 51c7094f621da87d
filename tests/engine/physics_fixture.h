#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "support/headless_engine.h"

/// A headless engine with physics, stepped one fixed step per frame.
struct PhysicsFixture : ::testing::Test {
    engine::Engine engine{test_support::HeadlessEngine()};
    engine::PhysicsWorld* world = engine::PhysicsWorld::Install(engine);

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(engine::Time::FIXED_DELTA);
    }

    /// A node at `position` with a box collider of `size` about its origin.
    static engine::Collider* Box(const std::string& name, glm::vec2 position, glm::vec2 size, bool trigger = false,
                                 engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::Create(name, parent);
        node->SetPosition(position);
        return node->AddComponent<engine::Collider>(glm::vec2(0.0f), size, trigger);
    }
};

/// Writes "enter Hearer Other" and "exit Hearer Other" for every contact its node hears.
struct ContactLog : engine::Behaviour {
    std::vector<std::string>* lines;
    explicit ContactLog(std::vector<std::string>* out) : lines(out) {}
    void OnContactEnter(engine::Collider* other) override {
        lines->push_back("enter " + GetNode()->Name() + " " + other->GetNode()->Name());
    }
    void OnContactExit(engine::Collider* other) override {
        lines->push_back("exit " + GetNode()->Name() + " " + other->GetNode()->Name());
    }
};
