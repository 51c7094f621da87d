#pragma once
#include "scene/screens/scene_type.h"

class LoadingView;

/// What the screens and the play scene may ask of the controller that owns them: a change of screen, the end of the
/// splash, and the curtain. The scene controller implements it.
class ScreenChanger {
public:
    virtual ~ScreenChanger() = default;

    /// Starts a change of screen behind the curtain.
    virtual void ChangeScene(SceneType type) = 0;
    /// The splash ended or was tapped.
    virtual void OnSplashViewClose() = 0;
    /// Takes the curtain away at once and lets touches through.
    virtual void DestroyLoadingView() = 0;
    /// The curtain while it exists, or null.
    virtual LoadingView* GetLoadingView() const = 0;
};
