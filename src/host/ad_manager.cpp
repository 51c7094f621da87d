/*
 * Carries the game's requests to the current host and acts on the answers, which come back as a
 * method name with one string. A channel answer sets which buttons show and starts a region
 * lookup, which may change the shield and goes on to a holiday lookup when the work-time setting
 * is on. A chain that runs to its end starts the repeating advertisements if the shield is down.
 * Videos are matched to their rewards by a number that travels to the host and back as text.
 */
#include "host/ad_manager.h"

#include <algorithm>

#include "engine/http/http_request.h"
#include "engine/local_time.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/read_number.h"
#include "engine/schedule.h"
#include "host/host.h"
#include "host/web_answers.h"

namespace {

// The position in the table is the enum's value: "HUAWEI" stands at index 3 and becomes
// Platform::HUAWEI, so both must keep the same order.
constexpr const char* PLATFORM_NAMES[] = {"NONE", "OPPO", "VIVO", "HUAWEI", "XIAOMI"};
constexpr int SATURDAY = 6;
constexpr int SUNDAY = 0;

/// A whole number, which may carry a '+'.
std::optional<int> ReadWholeNumber(std::string_view text) {
    // At most one plus is removed: "+2" reaches the number reader as "2".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return engine::ReadNumber<int>(text);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AdManager::Answer(std::string_view method, const std::string& argument) {
    // The bridge is looked up by its node's name, so renaming that node would cut off the host's
    // answers.
    engine::Node* node = engine::Node::FindInScene(OBJECT_NAME);
    AdManager* bridge = node ? node->GetComponent<AdManager>() : nullptr;
    if (!bridge) {
        engine::Log::Error("宿主回答{}({})时没有AdManager", method, argument);
        return;
    }
    if (method == "SetPlatform")
        bridge->SetPlatform(argument);
    else if (method == "AdSuccessCallBack")
        bridge->AdSuccessCallBack(argument);
    else
        engine::Log::Error("AdManager没有方法{}", method);
}

void AdManager::OnCreate() {
    // Emptied together with the counter, so that a number given out again from 0 cannot reach an
    // old reward.
    actions.clear();
    type = 0;
}

void AdManager::ShowBanner() {
    if (settings.TestMode) return;
    engine::Log::Info("调用Banner广告");
    Host::Current().ShowBanner();
}

void AdManager::ShowNative(float delay) {
    // Tested when the request is made; one already scheduled goes ahead even if test mode is
    // turned on during the delay.
    if (settings.TestMode) return;
    GetNode()->Schedule().Invoke(delay, [this] { DelayNative(); });
}

void AdManager::ShowInterstial(float delay) {
    if (settings.TestMode) return;
    GetNode()->Schedule().Invoke(delay, [this] { DelayInterstial(); });
}

void AdManager::DelayNative() {
    engine::Log::Info("调用原生广告");
    Host::Current().ChaPing();
}

// Native and interstitial requests end in the same host call; only the log line tells them apart.
void AdManager::DelayInterstial() {
    engine::Log::Info("调用插屏广告");
    Host::Current().ChaPing();
}

void AdManager::ShowVideo(AdCallBack action) {
    if (settings.TestMode) {
        // The reward runs before ShowVideo returns, and no request number is used up.
        if (action) action();
        engine::Log::Info("获得激励奖励");
        return;
    }
    engine::Log::Info("调用视频广告");
    int number = type++;
    // Stored before the host is called, so that an answer given within that call already finds its
    // reward.
    actions[number] = std::move(action);
    Host::Current().GameVideo1(std::to_string(number));
}

void AdManager::Hide() {
    engine::Log::Info("隐私政策");
    Host::Current().Hide();
}

void AdManager::KeFu() {
    engine::Log::Info("联系客服");
    Host::Current().KeFu();
}

void AdManager::MoreGame() {
    engine::Log::Info("更多精彩");
    Host::Current().MoreGame();
}

void AdManager::Quit() {
    engine::Log::Info("退出游戏");
    Host::Current().QuitGame();
}

// Returns nothing itself: the channel arrives through SetPlatform, possibly before this call is
// over.
void AdManager::GetPlatform() {
    Host::Current().JudgeChannel();
}

void AdManager::AddDesktopIcon() {
    engine::Log::Info("添加桌面图标");
}

void AdManager::AdSuccessCallBack(const std::string& iStr) {
    std::optional<int> number = ReadWholeNumber(iStr);
    if (!number) {
        engine::Log::Error("视频回执不是请求编号: {}", iStr);
        return;
    }
    // Looked up with find, since operator[] would add an empty entry for an unknown number.
    auto found = actions.find(*number);
    if (found == actions.end()) {
        engine::Log::Error("没有编号为{}的视频请求", *number);
        return;
    }
    // ShowVideo stores an empty action like any other, so a request made without a reward ends
    // here and is told apart from an unknown number.
    if (!found->second) {
        engine::Log::Error("此委托没有数据{}", *number);
        return;
    }
    // Kept: a repeated answer rewards again. A copy runs, since the reward may ask for another video.
    AdCallBack reward = found->second;
    reward();
}

void AdManager::AddBtn(engine::Node* hideButton, engine::Node* moreButton, engine::Node* quitButton,
                       engine::Node* addIconButton) {
    hideBtn.Reset(hideButton);
    moreBtn.Reset(moreButton);
    quitBtn.Reset(quitButton);
    addIconBtn.Reset(addIconButton);
    // Asked last, because the desktop host answers inside this call and SetPlatform must already
    // find the new buttons.
    GetPlatform();
}

// Names must match exactly, case included. Failing that, a whole number is cast as it stands: "2"
// gives VIVO, and "9" gives a value without a name, which SetPlatform treats like NONE. Other text
// gives nullopt.
std::optional<AdManager::Platform> AdManager::ReadPlatform(const std::string& str) {
    for (int value = 0; value < static_cast<int>(std::size(PLATFORM_NAMES)); ++value)
        if (str == PLATFORM_NAMES[value]) return static_cast<Platform>(value);
    if (std::optional<int> number = ReadWholeNumber(str)) return static_cast<Platform>(*number);
    return std::nullopt;
}

void AdManager::ShowButton(engine::Handle<engine::Node>& button, bool shown) {
    if (engine::Node* target = button.Get()) target->SetActive(shown);
}

void AdManager::SetPlatform(const std::string& str) {
    engine::Log::Info("当前平台是: {}", str);
    // An unreadable answer keeps the old platform and leaves these three buttons as they were; the
    // icon button is still hidden and the region lookup still starts.
    if (std::optional<Platform> platform = ReadPlatform(str)) {
        currentPlatform = *platform;
        bool privacy = false;
        bool more = false;
        bool quit = false;
        switch (currentPlatform) {
            case Platform::OPPO:
                privacy = more = true;
                // Set before the region lookup starts, which reads it after its request to decide
                // on the holiday step. A later answer from another channel does not clear it.
                settings.IsOpenWorkTimeShield = true;
                break;
            case Platform::VIVO:
            case Platform::XIAOMI:
                privacy = true;
                break;
            case Platform::HUAWEI:
                privacy = quit = true;
                break;
            default:
                break;
        }
        ShowButton(hideBtn, privacy);
        ShowButton(moreBtn, more);
        ShowButton(quitBtn, quit);
    }
    ShowButton(addIconBtn, false);
    GetNode()->Schedule().Start(RegionLookup());
}

engine::Task AdManager::RegionLookup() {
    // Without a base the address stays empty instead of becoming the bare path.
    std::string address = settings.regionUrl.empty() ? std::string() : settings.regionUrl + REGION_PATH;
    engine::HttpRequest request(address);
    // The condition refers to the request in this coroutine's frame, which lives on across the
    // wait.
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    if (request.IsError()) {
        // A failed request counts as a shielded region.
        ShieldAddress = true;
    } else {
        getjsonText = request.Text();
        engine::Log::Info("下载成功！！{}", getjsonText);
        std::optional<RegionAnswer> answer = ReadRegionAnswer(getjsonText);
        // An unreadable body ends the chain here: the shield keeps its value, and neither the
        // holiday step nor the automatic advertisements start.
        if (!answer) {
            engine::Log::Error("加载失败");
            co_return;
        }
        engine::Log::Info("当前城市{}", answer->data.city);
        if (answer->data.province != EXCLUDED_PROVINCE)
            ShieldAddress =
                std::find(PinBiAddress.begin(), PinBiAddress.end(), answer->data.city) != PinBiAddress.end();
    }
    request.Release();
    if (settings.IsOpenWorkTimeShield) {
        // The holiday step logs the shield and calls StartAutoPop itself, so this task returns
        // rather than do both again.
        co_await HolidayLookup();
        co_return;
    }
    engine::Log::Info("当前是否白包{}", TrueFalse(ShieldAddress));
    StartAutoPop();
}

engine::Task AdManager::HolidayLookup() {
    // The year becomes the last part of the path: in 2025 the address ends in "/v1/holidays/2025".
    engine::CalendarTime today = engine::LocalTime::Now();
    std::string address =
        settings.holidayUrl.empty() ? std::string() : settings.holidayUrl + HOLIDAY_PATH + std::to_string(today.year);
    engine::HttpRequest request(address);
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    // Waiting may have crossed midnight.
    today = engine::LocalTime::Now();
    // Stays empty when the request fails, so a failure is handled like a day that is not in the
    // list. If the list holds today twice, the later entry wins.
    std::optional<Holiday> holiday;
    if (!request.IsError()) {
        getjsonText = request.Text();
        engine::Log::Info("下载成功！！{}", getjsonText);
        std::optional<std::vector<Holiday>> days = ReadHolidays(getjsonText);
        if (!days) {
            engine::Log::Error("加载失败");
            co_return;
        }
        for (const Holiday& day : *days)
            if (day.year == today.year && day.month == today.month && day.day == today.day) holiday = day;
    }
    request.Release();
    if (!holiday) {
        engine::Log::Info("非节假日");
    } else {
        engine::Log::Info("节假日");
        engine::Log::Info("{}", holiday->isOffDay ? "放假" : "调休补班");
    }
    ShieldAddress = false;
    engine::Log::Info("当前是否白包{}", TrueFalse(ShieldAddress));
    StartAutoPop();
}

void AdManager::StartAutoPop() {
    // The channel may be answered again for each new set of buttons, and isInit keeps the timers
    // from being doubled. It is set only once the other two tests pass, so a later lookup can
    // still start them.
    if (ShieldAddress || !settings.IsAutoPop || isInit) return;
    isInit = true;
    engine::NodeSchedule& schedule = GetNode()->Schedule();
    // The first wait equals the interval, so the ticks fall at 30, 60 and 90 seconds; ShowNative
    // adds its own second, and the host is called at about 31, 61 and 91.
    schedule.InvokeRepeating(NATIVE_AUTO_POP_SECONDS, NATIVE_AUTO_POP_SECONDS, [this] { NativeAutoPop(); });
    AddDesktopIcon();
    schedule.InvokeRepeating(ICON_AUTO_POP_SECONDS, ICON_AUTO_POP_SECONDS, [this] { CreatIconAutoPop(); });
}

void AdManager::NativeAutoPop() {
    ShowNative(AUTO_NATIVE_DELAY);
}

void AdManager::CreatIconAutoPop() {
    if (!settings.IsAddIcon) AddDesktopIcon();
}

// With the limit at 24 July 2025, 19:00, Wednesday the 23rd at noon gives true. Thursday the 24th
// at exactly 19:00:00 gives false, since the comparison is strict, and so does Saturday the 19th,
// although it is earlier.
bool AdManager::InTimeRange(int year, int month, int day, int hour, int minute, int second) {
    engine::CalendarTime now = engine::LocalTime::Now();
    if (now.weekday == SATURDAY || now.weekday == SUNDAY) return false;
    engine::CalendarTime until{year, month, day, 0, hour, minute, second};
    return engine::SecondsFromCalendar(now) < engine::SecondsFromCalendar(until);
}
