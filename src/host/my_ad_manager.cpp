/*
 * Gates advertisement requests on AdManager's state: ShieldAddress alone holds back banners and
 * delayed natives, while the reward panel also needs IsOpenWorkTimeShield to be off. A caller's
 * action goes to CheckTouch with the panel, or runs at once without it.
 */
#include "host/my_ad_manager.h"

#include "engine/node.h"
#include "engine/schedule.h"
#include "engine/task.h"
#include "host/ad_manager.h"
#include "host/check_touch.h"

namespace {

// The callback is taken by value so that it lives in the coroutine across the wait; a reference
// would dangle once MyShowEndBox() has returned.
engine::Task ShowAfterAFrame(std::function<void()> callback) {
    co_await engine::NextFrame();
    CheckTouch::Show(std::move(callback));
}

bool PanelAllowed(const AdManager& bridge) {
    return !bridge.ShieldAddress && !AdManager::settings.IsOpenWorkTimeShield;
}

}  // namespace

void MyAdManager::MyShowBanner() {
    AdManager* bridge = AdManager::Instance();
    if (!bridge->ShieldAddress) bridge->ShowBanner();
}

void MyAdManager::MyShowNative(float delay) {
    AdManager* bridge = AdManager::Instance();
    if (!bridge->ShieldAddress) bridge->ShowNative(delay);
}

void MyAdManager::MyShowStartBox(std::function<void()> callback) {
    if (PanelAllowed(*AdManager::Instance())) {
        CheckTouch::Show(std::move(callback));
        return;
    }
    if (callback) callback();
}

void MyAdManager::MyShowEndBox(std::function<void()> callback) {
    AdManager* bridge = AdManager::Instance();
    if (PanelAllowed(*bridge)) {
        bridge->GetNode()->Schedule().Start(ShowAfterAFrame(std::move(callback)));
        return;
    }
    bridge->ShowNative(0.0f);
    if (callback) callback();
}
