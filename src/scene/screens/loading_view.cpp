/*
 * Fades a curtain in and out, one step at the end of each frame in MainLoop. IsAppear and
 * CloseView leave their wishes in fields that MainLoop reads, so they can be called before the
 * copy is made; OnLoaded then applies the alpha values and starts the loop. Fading in comes first:
 * a close asked for meanwhile waits until the curtain is opaque.
 */
#include "scene/screens/loading_view.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/ui_canvas.h"
#include "framework/events/event_names.h"
#include "scene/screens/screen_changer.h"

namespace {

engine::CanvasGroup* GroupOf(engine::Node* node) {
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

}  // namespace

LoadingView::LoadingView(ScreenChanger& controller) : BaseView(PATH, NAME), clr(controller) {}

void LoadingView::IsAppear(bool val, float speed) {
    isAppear = val;
    if (val) {
        canvasAlpha = 0.0f;
        appearSpeed = speed;
        RandomIcon();
    } else {
        canvasAlpha = 1.0f;
    }
    ApplyCanvasAlpha();
}

void LoadingView::RandomIcon() {
    engine::Node* icons = iconTrans.Get();
    // A holder without icons also ends here: the range for the draw would run from 0 to -1.
    if (!icons || icons->ChildCount() == 0) return;
    int chosen = engine::Random::Int(0, static_cast<int>(icons->ChildCount()) - 1);
    for (size_t k = 0; k < icons->ChildCount(); ++k) icons->Child(k)->SetActive(static_cast<int>(k) == chosen);
}

void LoadingView::CloseView() {
    isClosing = true;
}

void LoadingView::OnLoaded() {
    KeepOnTop();
    canvasGroup.Reset(GroupOf(View()));
    ApplyCanvasAlpha();
    iconTrans.Reset(GetChild("Icon"));
    iconCanvas.Reset(GroupOf(iconTrans.Get()));
    ApplyIconAlpha();
    RandomIcon();
    StartTask(MainLoop());
}

void LoadingView::KeepOnTop() {
    // Screens opened behind the curtain join the canvas after it; it must stay in front of them, drawn and touched.
    engine::Node* copy = View();
    engine::Node* holder = copy ? copy->Parent() : nullptr;
    if (holder && holder->Children().back() != copy) copy->SetSiblingIndex(static_cast<int>(holder->ChildCount()) - 1);
}

void LoadingView::ApplyCanvasAlpha() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = canvasAlpha;
}

void LoadingView::ApplyIconAlpha() {
    if (engine::CanvasGroup* group = iconCanvas.Get()) group->alpha = iconAlpha;
}

engine::Task LoadingView::MainLoop() {
    // Fire may lead a listener to end this curtain, so straight after it only this local may be
    // looked at, until the view is known to live.
    std::weak_ptr<char> alive = life;
    while (View()) {
        co_await engine::EndOfFrame();
        if (alive.expired() || !View()) co_return;
        KeepOnTop();
        float dt = engine::Time::Delta();
        if (isAppear) {
            canvasAlpha += dt * appearSpeed;
            if (canvasAlpha >= 1.0f) {
                isAppear = false;
                canvasAlpha = 1.0f;
                ApplyCanvasAlpha();
                Fire(BaseEvent(GameEvent::LOADING_VIEW_APPEAR));
                if (alive.expired()) co_return;
            } else {
                ApplyCanvasAlpha();
            }
        } else if (isClosing) {
            if (iconAlpha > 0.0f) {
                iconAlpha -= FADE_OUT_SPEED * dt;
                ApplyIconAlpha();
            }
            // At 2 opacity a second the icon falls below 0.4 after about 0.3 s and is gone after
            // 0.5 s; the curtain, starting at 0.3 s, is gone after about 0.8 s.
            if (iconAlpha < CURTAIN_FOLLOWS_ICON) {
                canvasAlpha -= FADE_OUT_SPEED * dt;
                ApplyCanvasAlpha();
                if (canvasAlpha <= 0.0f) {
                    // This may end the view that owns the task, so nothing of it is touched
                    // afterwards.
                    clr.DestroyLoadingView();
                    co_return;
                }
            }
        }
    }
}
