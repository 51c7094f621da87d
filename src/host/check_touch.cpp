/*
 * Decides whether an action runs at once, runs beside a native advertisement or waits behind a
 * panel that is copied once and then reused. Taps raise the bar and fixed steps lower it; the
 * first tap that finds it at the threshold locks the showing, may ask for a video and schedules
 * the close, which runs the stored action.
 */
#include "host/check_touch.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/schedule.h"
#include "engine/ui/ui_graphic.h"
#include "host/ad_manager.h"
#include "host/host_button.h"
#include "host/host_canvas.h"

namespace {
constexpr const char* VIEW_NAME = "ChestTouch";
}

void CheckTouch::Show(std::function<void()> action) {
    const AdSettings& settings = AdManager::settings;
    if (AdManager::InTimeRange(settings.Year, settings.Month, settings.Day, settings.Hour, 0, 0)) {
        if (action) action();
        return;
    }
    if (settings.IsNativeReplace) {
        AdManager::Instance()->ShowNative(1.0f);
        if (action) action();
        return;
    }
    if (!instance) {
        engine::Node* copy = HostCanvas::Copy(PATH, HostCanvas::Get());
        if (!copy) {
            // Without its drawing the panel cannot stand in front of anything.
            if (action) action();
            return;
        }
        copy->SetName(VIEW_NAME);
        copy->SetActive(false);
        instance = copy->AddComponent<CheckTouch>();
    }
    CheckTouch* panel = instance.Get();
    panel->action = std::move(action);
    panel->SetValue(0.0f);
    // Lets this showing reach its goal once more; isDone is cleared separately, in OnActivate.
    panel->isGet = false;
    panel->GetNode()->SetActive(true);
}

void CheckTouch::OnCreate() {
    engine::Node* root = GetNode();
    if (engine::Node* bar = root->Find("Panel/Bar/Fill")) fill.Reset(bar->GetComponent<engine::UIImage>());
    WireHostButton(root->Find("Panel/Chest"), [this] {
        TouchCheck();
        CheckValue();
    });
}

void CheckTouch::OnActivate() {
    isDone = false;
}

void CheckTouch::FixedTick() {
    // One tap of 0.1 is used up by twenty of these steps of 0.005.
    SetValue(value - DRAIN_PER_STEP);
}

void CheckTouch::TouchCheck() {
    SetValue(value + TAP_STEP);
}

void CheckTouch::CheckValue() {
    // Five taps from an empty bar give at most 0.5, so at least six are needed, and more if it
    // drains in between. Once isGet is set, taps made before the panel closes cannot ask for a
    // second video.
    if (value < GET_VALUE || isGet) return;
    isGet = true;
    AdManager* bridge = AdManager::Instance();
    if (!bridge->ShieldAddress) {
        // The host may answer at any later time, long after this showing.
        engine::Handle<CheckTouch> self(this);
        bridge->ShowVideo([self] {
            if (CheckTouch* panel = self.Get()) panel->AddCocinSucc();
        });
    }
    // The close does not wait for the video: the action follows after the delay whether or not it
    // was watched, and also when the shield kept it from being asked for.
    GetNode()->Schedule().Invoke(CLOSE_DELAY, [this] { Close(); });
}

void CheckTouch::Close() {
    isDone = true;
    // Taken first: the action may show the panel again.
    std::function<void()> waiting = std::move(action);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    action = nullptr;
    GetNode()->SetActive(false);
    if (waiting) waiting();
}

void CheckTouch::SetValue(float newValue) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    if (engine::UIImage* image = fill.Get()) image->fillAmount = value;
}
