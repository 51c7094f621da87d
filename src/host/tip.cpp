/*
 * Shows a passing message by copying the bubble's drawing onto the host canvas, filling in the
 * text and playing one sequence that ends by destroying the copy. Each call makes its own bubble,
 * so two shown in quick succession are on screen together.
 */
#include "host/tip.h"

#include "engine/node.h"
#include "engine/schedule.h"
#include "engine/tween.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "host/host_canvas.h"

namespace {
constexpr const char* NAME = "Tip";
}

engine::Node* Tip::Show(const std::string& content) {
    engine::Node* bubble = HostCanvas::Copy(PATH, HostCanvas::Get());
    if (!bubble) return nullptr;
    bubble->SetName(NAME);
    // The drawing's root fills the canvas; the bubble itself is its child "Content".
    engine::Node* body = bubble->Find("Content");
    // A drawing without "Content" is animated as a whole.
    if (!body) body = bubble;
    if (engine::Node* text = bubble->Find("Content/Text"))
        if (auto* label = text->GetComponent<engine::UIText>()) label->text = content;
    body->SetLocalPosition(glm::vec2(0.0f, HEIGHT));
    body->SetLocalScale({0.0f, 0.0f});
    engine::Handle<engine::Node> self(bubble);
    auto sequence = engine::MakeSequence();
    auto pop = engine::TweenLocalScale(body, {1.0f, 1.0f}, SHOW_SECONDS);
    pop->SetEase(engine::Ease::OutBack);
    sequence->Append(std::move(pop));
    sequence->AppendInterval(STAY_SECONDS);
    sequence->Append(engine::TweenLocalMove(body, glm::vec2(0.0f, HEIGHT + RISE), LEAVE_SECONDS));
    // Joined to the move, so the bubble rises from 236 to 266 while it shrinks; the whole show
    // takes 0.2 + 1.5 + 0.5 = 2.2 seconds.
    sequence->Join(engine::TweenLocalScale(body, {0.0f, 0.0f}, LEAVE_SECONDS));
    sequence->AppendCallback([self] {
        if (engine::Node* node = self.Get()) node->Destroy();
    });
    body->Schedule().Play(std::move(sequence));
    return bubble;
}
