#pragma once
#include "engine/object.h"
#include "engine/task.h"
#include "scene/screens/base_view.h"

namespace engine {
class CanvasGroup;
}
class ScreenChanger;

/// The curtain that covers every change of screen: it fades in over the old screen, says so with
/// "game.loading_view_appear" once it is opaque, and once allowed to close fades its icon and then itself away.
class LoadingView : public BaseView {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/loadingview";
    static constexpr const char* NAME = "LoadingView";
    static constexpr float FADE_OUT_SPEED = 2.0f;        // opacity lost per second, icon and curtain alike
    static constexpr float CURTAIN_FOLLOWS_ICON = 0.4f;  // icon opacity below which the curtain fades too

    explicit LoadingView(ScreenChanger& controller);

    /// Starts fading in from transparent at `speed` opacity a second with a new icon, or shows it opaque.
    void IsAppear(bool val, float speed);
    /// Shows one of the icons, drawn at random.
    void RandomIcon();
    /// Lets the curtain fade out once it is opaque.
    void CloseView();
    void OnLoaded() override;

    bool isAppear = false;
    bool isClosing = false;
    float canvasAlpha = 1.0f;
    float iconAlpha = 1.0f;
    float appearSpeed = 0.0f;  // opacity per second

private:
    engine::Task MainLoop();
    void KeepOnTop();
    void ApplyCanvasAlpha();
    void ApplyIconAlpha();

    ScreenChanger& clr;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Node> iconTrans;
    engine::Handle<engine::CanvasGroup> iconCanvas;
    std::shared_ptr<char> life = std::make_shared<char>();  // lets the fade tell whether a call-out ended the curtain
};
