#pragma once
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/frame_seconds.h"
#include "support/headless_engine.h"

namespace test_support {

constexpr double FRAME = test_support::FRAME_SECONDS;

/// Keeps every quad and every text asked for. Text pictures are 10 pixels a letter and 20 high, as wide as the wrap
/// width when there is one.
struct RecordingPainter : engine::UIPainter {
    std::vector<engine::UIQuad> quads;
    std::vector<std::pair<std::string, engine::UITextStyle>> texts;

    void DrawQuad(const engine::UIQuad& quad) override { quads.push_back(quad); }
    engine::UISprite LetterText(std::string_view s, const engine::UITextStyle& style) override {
        texts.emplace_back(s, style);
        float letters = 0.0f;
        for (unsigned char c : s) letters += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
        float width = style.wrapWidth > 0.0f ? style.wrapWidth : letters * 10.0f;
        return {nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}, {width, 20.0f}};
    }
};

/// A headless engine with the UI system and one canvas, and a finger to poke it with.
struct UIFixture : ::testing::Test {
    explicit UIFixture(glm::ivec2 size = {1280, 720}) : engine(HeadlessEngine(size)) {
        ui = engine.AddService(std::make_unique<engine::UISystem>());
        canvas = engine::Node::Create("Canvas");
        canvas->AddComponent<engine::UICanvas>();
    }

    engine::Engine engine;
    engine::UISystem* ui = nullptr;
    engine::Node* canvas = nullptr;

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(FRAME);
    }
    void Push(engine::InputEvent::Type type, glm::vec2 at) {
        engine.PushInput({type, -1, at});
        Frames();
    }
    void Down(glm::vec2 at) { Push(engine::InputEvent::Type::Down, at); }
    void MoveTo(glm::vec2 at) { Push(engine::InputEvent::Type::Move, at); }
    void Up(glm::vec2 at) { Push(engine::InputEvent::Type::Up, at); }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }
    /// Presses, moves in even steps, one a frame, and lets go where it ends.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }

    /// A coloured box pinned by its centre at `centre` of the parent, in canvas pixels from the parent's anchor.
    engine::Node* Box(const std::string& name, engine::Node* parent, glm::vec2 centre, glm::vec2 size) {
        engine::Node* node = engine::Node::Create(name, parent);
        auto* rect = node->AddComponent<engine::UIRect>();
        rect->Pin({0.0f, 0.0f});
        rect->size = size;
        node->SetLocalPosition(centre);
        node->AddComponent<engine::UIImage>();
        return node;
    }
};

}  // namespace test_support
