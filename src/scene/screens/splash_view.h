#pragma once
#include <vector>

#include "engine/object.h"
#include "engine/task.h"
#include "scene/screens/base_view.h"

class ScreenChanger;

/// The splash: a little bug crosses the screen in 5.5 s and leaves four points behind it as it goes, one at each of
/// the middle four of nine equal steps; then, or at a tap, the title screen follows.
class SplashView : public BaseView {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/splashview";
    static constexpr const char* NAME = "SplashView";
    static constexpr int STEP_NUM = 9;
    static constexpr int FIRST_POINT_STEP = 3;  // the steps whose boundary drops a point
    static constexpr int LAST_POINT_STEP = 6;
    static constexpr float RUN_MARGIN = 500.0f;  // canvas pixels before the left point and after the right one
    static constexpr float CROSSING_SECONDS = 5.5f;
    static constexpr float POINT_POP_SECONDS = 0.35f;
    static constexpr const char* POINT_SOUND = "sound_bug_point_";

    explicit SplashView(ScreenChanger& controller);
    void OnLoaded() override;

    int CurStepIndex() const { return curStepIndex; }
    int DroppedPoints() const { return droppedPoints; }

private:
    engine::Task MainLoop();
    void DropPoint(float x);

    ScreenChanger& clr;
    engine::Handle<engine::Node> icon;
    std::vector<engine::Handle<engine::Node>> points;
    float iconX = 0.0f;  // canvas pixels in the screen's own space
    float iconY = 0.0f;
    float startX = 0.0f;
    float endX = 0.0f;
    float step = 0.0f;
    float runEnd = 0.0f;
    float moveSpeed = 0.0f;  // canvas pixels a second
    int curStepIndex = 0;
    int droppedPoints = 0;
};
