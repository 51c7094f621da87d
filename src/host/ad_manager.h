#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/task.h"
#include "framework/my_singleton.h"
#include "host/ad_settings.h"

namespace engine {
class Node;
}

/// The game's side of the bridge to the host: it calls the host by method name, takes the host's two answers, and
/// applies the advertising rules: the store channel and the buttons it shows, the region and holiday lookups that
/// raise or lower the advertising shield, the automatic advertisements, and the weekday rule. It lives on its own
/// object, "AdManager", from its first use to the end of the run.
class AdManager : public MySingleton<AdManager> {
public:
    enum class Platform { NONE = 0, OPPO = 1, VIVO = 2, HUAWEI = 3, XIAOMI = 4 };
    using AdCallBack = std::function<void()>;

    static constexpr const char* OBJECT_NAME = "AdManager";
    static constexpr float NATIVE_AUTO_POP_SECONDS = 30.0f;
    static constexpr float ICON_AUTO_POP_SECONDS = 35.0f;
    static constexpr float AUTO_NATIVE_DELAY = 1.0f;
    static constexpr const char* REGION_PATH = "/getIp";
    static constexpr const char* HOLIDAY_PATH = "/v1/holidays/";
    static constexpr const char* EXCLUDED_PROVINCE = "广东省";
    static constexpr std::array<const char*, 5> PinBiAddress{"北京市", "上海市", "广州市", "深圳市", "东莞市"};

    /// Class-wide, for the run.
    static inline AdSettings settings = AdSettings::FromBuild();

    /// Hands the host's answer to the bridge's object by method name ("SetPlatform", "AdSuccessCallBack"); an
    /// unknown method, or no bridge, is logged and dropped.
    static void Answer(std::string_view method, const std::string& argument);

    // --- game to host ---
    void ShowBanner();
    /// After `delay` seconds.
    void ShowNative(float delay);
    void ShowInterstial(float delay);
    /// Asks for a rewarded video; `action` runs when the host says it was watched.
    void ShowVideo(AdCallBack action);
    void Hide();
    void KeFu();
    void MoreGame();
    void Quit();
    void GetPlatform();
    /// Only a log line.
    void AddDesktopIcon();

    // --- host to game ---
    void SetPlatform(const std::string& str);
    void AdSuccessCallBack(const std::string& iStr);

    /// Remembers the screen's four buttons, whose visibility the channel decides, and asks for the channel.
    void AddBtn(engine::Node* hideButton, engine::Node* moreButton, engine::Node* quitButton,
                engine::Node* addIconButton);
    void NativeAutoPop();
    void CreatIconAutoPop();
    /// False on Saturdays and Sundays; otherwise whether the device's local time is still before the given one.
    static bool InTimeRange(int year, int month, int day, int hour, int minute, int second);

    bool ShieldAddress = true;  // no banner, native advertisement or rewarded video while raised
    bool IsInit() const { return isInit; }
    Platform CurrentPlatform() const { return currentPlatform; }
    /// The next request number.
    int NextRequest() const { return type; }

    void OnCreate() override;

private:
    static std::optional<Platform> ReadPlatform(const std::string& str);
    void ShowButton(engine::Handle<engine::Node>& button, bool shown);
    void DelayNative();
    void DelayInterstial();
    void StartAutoPop();
    engine::Task RegionLookup();
    engine::Task HolidayLookup();

    std::map<int, AdCallBack> actions;  // waiting rewards by request number, for the whole run
    int type = 0;
    bool isInit = false;
    std::string getjsonText;  // the body of the last web answer
    Platform currentPlatform = Platform::NONE;
    // A screen's buttons die with it; an answer that comes later skips them.
    engine::Handle<engine::Node> hideBtn;
    engine::Handle<engine::Node> moreBtn;
    engine::Handle<engine::Node> quitBtn;
    engine::Handle<engine::Node> addIconBtn;
};
