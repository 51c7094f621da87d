/*
 * Fills a random choice of wounds with clones of the pin template, then routes touches to at most
 * one pin at a time. A touch down picks the pin, each move hands it the finger's change since the
 * last point, and lifting lets it go. The pins move and fade by themselves and reach back through
 * Complete when they are done.
 */
#include "operation/game7_component.h"

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"
#include "operation/needle_object.h"

void Game7Component::OnCreate() {
    FindBackButton();
    needleDemo.Reset(Part(NEEDLE));
    std::vector<int> numbers;
    // Wounds are numbered from 1 without gaps: with 12 children, 9 are wounds. Adding another kind
    // of child to the template means raising OTHER_CHILDREN.
    for (int n = 1; n <= static_cast<int>(GetNode()->ChildCount()) - OTHER_CHILDREN; ++n) numbers.push_back(n);
    if (!needleDemo) return;
    int count = engine::Random::Int(MIN_NEEDLES, MAX_NEEDLES);
    for (int i = 0; i < count && !numbers.empty(); ++i) {
        size_t pick = static_cast<size_t>(engine::Random::Int(0, static_cast<int>(numbers.size()) - 1));
        engine::Node* wound = Part(("Wound" + std::to_string(numbers[pick])).c_str());
        // A number drawn once is gone, so no wound gets two pins.
        numbers.erase(numbers.begin() + static_cast<long>(pick));
        if (!wound) continue;
        wound->SetActive(true);
        engine::Node* needle = needleDemo->Clone(wound);
        needle->SetName(NEEDLE);
        needle->SetLocalRotation(0.0f);
        // Placed before NeedleObject is attached, because its OnCreate takes the local y it finds
        // as the pin's resting place.
        needle->SetLocalPosition(NEEDLE_AT);
        needle->SetActive(true);
        needle->AddComponent<NeedleObject>()->component.Reset(this);
        ++needleCount;
    }
}

void Game7Component::ResetTouchNeedle() {
    if (NeedleObject* held = touchNeedle.Get()) held->IsTouch(false);
    touchNeedle.Reset();
}

void Game7Component::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    // Let go before the checks below, so a touch that hits nothing leaves no pin held.
    ResetTouchNeedle();
    lastTouchPoint = touch.curPos;
    if (!hit || IsBackButton(hit)) return;
    if (hit->GetNode()->Name() != NEEDLE) return;
    auto* needle = hit->GetNode()->GetComponent<NeedleObject>();
    if (!needle) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    touchNeedle.Reset(needle);
    needle->IsTouch(true);
}

void Game7Component::TouchMove(TouchEventData& touch) {
    if (NeedleObject* held = touchNeedle.Get()) {
        glm::vec2 dif = touch.curPos - lastTouchPoint;
        held->AddProgress(dif.x, dif.y);
    }
    lastTouchPoint = touch.curPos;
}

void Game7Component::TouchUp(TouchEventData&) {
    ResetTouchNeedle();
}
