#pragma once
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/task.h"
#include "scene/screens/base_view.h"

namespace engine {
class Texture;
}
class ScreenChanger;

/// Where the title screen asks for its recommended app: the address of the list and the name of the entry to show.
/// An empty address means that no request is made at all.
struct RecommendSource {
    std::string listUrl;
    std::string entryName;
};

/// The title screen: the swaying logo over the seaside hospital, a big pulsing start button that grows and leads
/// behind the curtain to the town map, and, when the network offers one, a pulsing button for a recommended app.
class MainView : public BaseView {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/mainview";
    static constexpr const char* NAME = "MainView";
    static constexpr float LOGO_SWEEP_SECONDS = 3.0f;
    static constexpr float MIN_LOGO_X = -20.0f;  // canvas pixels either side of where the logo is drawn
    static constexpr float MAX_LOGO_X = 20.0f;
    static constexpr float MIN_BG_ICON_X = -30.0f;
    static constexpr float MAX_BG_ICON_X = 30.0f;
    static constexpr float PULSE_SPEED = 1.5f;  // half-swells a second
    static constexpr float RECOMMEND_MIN_VAL = 1.0f;
    static constexpr float RECOMMEND_MAX_VAL = 1.1f;
    static constexpr float BTN_START_MIN_VAL = 0.9f;
    static constexpr float BTN_START_MAX_VAL = 1.1f;
    static constexpr float BTN_START_TARGET_VAL = 1.3f;
    static constexpr float BTN_START_ZOOM_SPEED = 1.0f;  // scale a second, growing and shrinking

    /// From the build settings; tests put in their own.
    static RecommendSource recommendSource;

    explicit MainView(ScreenChanger& controller);
    void OnLoaded() override;

    bool IsStartAnimPlaying() const { return isStartAnimPlaying; }
    bool IsRecommendShown() const { return isRecommendShown; }

private:
    engine::Task MainLoop();
    engine::Task DownLoadText();
    engine::Task BtnStartZoom();
    void OnStartPressed();
    void OnRecommendPressed();
    void ShowRecommend(std::shared_ptr<engine::Texture> picture);

    ScreenChanger& clr;
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::Node> logo;
    engine::Handle<engine::Node> bgIcon;
    engine::Handle<engine::Node> btnStart;
    engine::Handle<engine::Node> btnRecommend;
    float logoX = 0.0f;  // where the logo and the icon are drawn, canvas pixels
    float bgIconX = 0.0f;
    float logoAnimTimer = 0.5f;
    bool logoForward = false;  // the first sweep goes from MAX to MIN
    float startTimer = 0.5f;
    bool startGrowing = true;
    bool isStartAnimPlaying = true;
    float recommendTimer = 0.0f;
    bool recommendGrowing = true;
    bool isRecommendShown = false;
    std::string recommendUrl;
};
