/*
 * Moves an icon across the screen at a steady speed and drops points behind it at set boundaries,
 * each with its own sound. OnLoaded measures the path from two marker nodes and must finish before
 * MainLoop starts, since the loop relies on those figures. The run ends by asking the controller
 * to close the splash, and so does a press on the close mask.
 */
#include "scene/screens/splash_view.h"

#include <string>

#include "engine/node.h"
#include "engine/schedule.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui/ui_event_trigger.h"
#include "framework/audio/audio_manager.h"
#include "scene/screens/screen_changer.h"

namespace {

constexpr float POINT_POP_FROM = 0.2f;  // scale the point's spark starts at

// A missing marker counts as x 0.
float LocalX(engine::Node* node) {
    return node ? node->LocalPosition().x : 0.0f;
}

}  // namespace

SplashView::SplashView(ScreenChanger& controller) : BaseView(PATH, NAME), clr(controller) {}

void SplashView::OnLoaded() {
    icon.Reset(GetChild("Icon"));
    if (engine::Node* n = icon.Get()) iconY = n->LocalPosition().y;
    startX = LocalX(GetChild("LeftPoint"));
    endX = LocalX(GetChild("RightPoint"));
    // With markers at -450 and 450 a step is 100, the run goes from -950 to 950, and the speed is
    // about 345 pixels a second.
    step = (endX - startX) / static_cast<float>(STEP_NUM);
    if (engine::Node* holder = GetChild("Points"))
        for (engine::Node* point : holder->Children()) points.emplace_back(point);
    float runStart = startX - RUN_MARGIN;
    runEnd = endX + RUN_MARGIN;
    moveSpeed = (runEnd - runStart) / CROSSING_SECONDS;
    iconX = runStart;
    if (engine::Node* n = icon.Get()) n->SetLocalPosition(glm::vec2(iconX, iconY));
    if (engine::Node* closer = GetChild("CloseMask"))
        engine::UIEventTrigger::Of(closer).AddListener(
            engine::PointerEventType::Down, [this](const engine::PointerEvent&) { clr.OnSplashViewClose(); });
    StartTask(MainLoop());
}

engine::Task SplashView::MainLoop() {
    while (View() && iconX < runEnd) {
        co_await engine::EndOfFrame();
        // Asked again because other code runs during the wait, and the view may be gone when the
        // loop resumes.
        if (!View()) co_return;
        iconX += moveSpeed * engine::Time::Delta();
        if (engine::Node* n = icon.Get()) n->SetLocalPosition(glm::vec2(iconX, iconY));
        // A loop, not a single test, so that a slow frame that crosses several boundaries still
        // counts each one and drops its point there, not at the icon's place.
        while (curStepIndex < STEP_NUM && iconX >= startX + step * static_cast<float>(curStepIndex + 1)) {
            ++curStepIndex;
            if (curStepIndex >= FIRST_POINT_STEP && curStepIndex <= LAST_POINT_STEP)
                DropPoint(startX + step * static_cast<float>(curStepIndex));
        }
        if (iconX >= runEnd) {
            clr.OnSplashViewClose();
            co_return;
        }
    }
}

void SplashView::DropPoint(float x) {
    // The index is read before the count goes up: the first drop uses points[0] and the sound
    // ending in 1. Once the points run out, a further drop does nothing.
    size_t k = static_cast<size_t>(droppedPoints);
    if (k >= points.size()) return;
    ++droppedPoints;
    AudioManager::Instance().PlaySound(POINT_SOUND + std::to_string(droppedPoints), 0);
    engine::Node* point = points[k].Get();
    if (!point) return;
    point->SetLocalPosition(glm::vec2(x, iconY));
    point->SetActive(true);
    // The spark of the point is played from its start.
    if (engine::Node* spark = point->Find("Anim")) {
        spark->SetLocalScale({POINT_POP_FROM, POINT_POP_FROM});
        spark->Schedule().KillAllTweens();
        spark->Schedule()
            .Play(engine::TweenLocalScale(spark, {1.0f, 1.0f}, POINT_POP_SECONDS))
            .SetEase(engine::Ease::OutBack);
    }
}
