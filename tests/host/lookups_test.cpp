/*
 * Runs the bridge's region and holiday lookups over real HTTP against a loopback server and checks
 * the shield, the timers and the log lines that come out. SetPlatform starts the lookups and
 * frames carry them on, so the tests alternate frames with short real sleeps until the bridge
 * settles. Real time limits the network part, while the advertisement timers are then followed in
 * game time, which passes as fast as frames can run. The log is read back by capturing stderr.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/http/curl_network.h"
#include "engine/http/http.h"
#include "engine/schedule.h"
#include "host/ad_manager.h"
#include "host_fixture.h"
#include "support/loopback_server.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test_support::Endless;
using test_support::Hang;
using test_support::LoopbackServer;
using test_support::Reply;
using test_support::Route;

namespace {

constexpr auto GIVE_UP_BOUND = 3500ms;  // a 2 s time-out, with room for a busy machine
constexpr auto FRAME_BOUND = 500ms;     // a frame that waited for the network would wait out its 2 s time-out
constexpr auto QUIT_BOUND = 1000ms;     // well short of the 2 s time-out, with room for a busy machine's teardown
// Slept between frames, because the server's answer takes real time however much game time the
// frames add.
constexpr auto REAL_FRAME = 5ms;

// A region answer in the shape the bridge reads, with only province and city varied. The raw
// string is cut open around the two values, so they must hold nothing that needs escaping in JSON.
std::string Region(const std::string& province, const std::string& city) {
    return R"({"code":"200","data":{"country":"中国","province":")" + province + R"(","city":")" + city +
           R"(","ip":"10.0.0.1","server_time":"2025-07-23 10:00:00"}})";
}

// The fixture's Wednesday, 23 July 2025.
const std::string TODAY_OFF = R"({"2025-07-23":{"date":"2025-07-23","name":"节日","isOffDay":true},
                                  "2025-10-01":{"date":"2025-10-01","name":"国庆节","isOffDay":true}})";
// Today is listed but is no day off, which is logged as a moved working day.
const std::string TODAY_WORK = R"({"2025-07-23":{"date":"2025-07-23","name":"补班","isOffDay":false}})";
// Today is missing from this answer, which makes it an ordinary day.
const std::string OTHER_DAYS = R"({"2025-10-01":{"date":"2025-10-01","name":"国庆节","isOffDay":true}})";

struct LookupCase {
    const char* name;
    const char* channel;
    Route region;
    // Without a value the server has no holiday route at all.
    std::optional<Route> holiday;
    bool shieldBefore;  // set before the answer, to show what an unreadable answer leaves
    bool shieldAfter;
    bool timers;                      // the automatic advertisements started
    std::vector<std::string> logged;  // lines the lookups write, in order
};

/// The real network over loopback, the region and holiday services at their paths on one server of the test's own.
struct Lookups : HostFixture {
    // curl takes proxies from these variables, and one set on the machine could draw the loopback
    // requests away from the test's server.
    void SetUp() override {
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(name);
        previousNetwork = engine::Http::Install(std::make_unique<engine::CurlNetwork>());
    }
    // TearDown runs before the fixture's destructor, so the earlier network is back in place
    // before that destructor takes the app down.
    void TearDown() override { engine::Http::Install(std::move(previousNetwork)); }

    /// Runs frames at a real pace until the bridge's lookups have ended (or started its timers), listening to the
    /// log; the real time that took, and the longest frame.
    std::pair<Clock::duration, Clock::duration> RunLookups(AdManager& bridge, std::vector<std::string>& lines) {
        // The log has to be audible while stderr is captured, and is silenced again once the text
        // has been fetched.
        engine::Log::SetQuiet(false);
        testing::internal::CaptureStderr();
        auto start = Clock::now();
        Clock::duration longest{};
        // Stops when the timers have started, when the node's schedule has run empty, or after 7
        // s. That limit is twice the bound the callers check, so a lookup that drags on fails
        // their time check and does not hang the test.
        while (Clock::now() - start < 2 * GIVE_UP_BOUND && !bridge.IsInit() && !bridge.GetNode()->Schedule().Empty()) {
            // Only the frame is timed, not the sleep after it, so the longest value shows whether
            // a frame blocked on the network.
            auto before = Clock::now();
            Frames(1);
            longest = std::max(longest, Clock::now() - before);
            std::this_thread::sleep_for(REAL_FRAME);
        }
        auto took = Clock::now() - start;
        std::string printed = testing::internal::GetCapturedStderr();
        engine::Log::SetQuiet(true);
        for (size_t at = 0; at < printed.size();) {
            size_t end = printed.find('\n', at);
            // A last line without a line break still counts; the step past its end then finishes
            // the loop.
            if (end == std::string::npos) end = printed.size();
            std::string line = printed.substr(at, end - at);
            // Keeps what follows the first "] ", so "[tag] text" gives "text". Lines without that
            // mark are dropped.
            if (size_t mark = line.find("] "); mark != std::string::npos) lines.push_back(line.substr(mark + 2));
            at = end + 1;
        }
        return {took, longest};
    }
};

/// The lines that start with one of the prefixes, in order.
std::vector<std::string> Wanted(const std::vector<std::string>& all, const std::vector<std::string>& of) {
    // Order and repeats are kept, but a line matching two prefixes would be entered twice, so no
    // prefix in the list should begin another.
    std::vector<std::string> kept;
    for (const std::string& line : all)
        for (const std::string& prefix : of)
            if (line.starts_with(prefix)) kept.push_back(line);
    return kept;
}

}  // namespace

TEST_F(Lookups, RegionAndHolidayAnswersSetTheShield) {
    // The rows fall into three groups. A readable region answer settles the shield by place, and
    // on OPPO the holiday step then lowers it, also on a 503. An unreachable, hanging or endless
    // region service raises it, except on OPPO, where the holiday step still follows. An answer
    // that cannot be read logs a load failure, leaves the shield as it was and starts no timers.
    // Apart from those failures, the timers start exactly when the shield ends up down.
    const std::vector<LookupCase> cases = {
        {"elsewhere",
         "VIVO",
         Reply("/getIp", 200, Region("浙江省", "杭州市")),
         std::nullopt,
         true,
         false,
         true,
         {"当前城市杭州市", "当前是否白包False"}},
        {"a shielded city",
         "XIAOMI",
         Reply("/getIp", 200, Region("上海市", "上海市")),
         std::nullopt,
         false,
         true,
         false,
         {"当前城市上海市", "当前是否白包True"}},
        {"Guangdong keeps the shield",
         "HUAWEI",
         Reply("/getIp", 200, Region("广东省", "广州市")),
         std::nullopt,
         true,
         true,
         false,
         {"当前城市广州市", "当前是否白包True"}},
        {"Guangdong on OPPO, a day off",
         "OPPO",
         Reply("/getIp", 200, Region("广东省", "广州市")),
         Reply("/v1/holidays/2025", 200, TODAY_OFF),
         true,
         false,
         true,
         {"当前城市广州市", "节假日", "放假", "当前是否白包False"}},
        {"OPPO, a working day moved",
         "OPPO",
         Reply("/getIp", 200, Region("北京市", "北京市")),
         Reply("/v1/holidays/2025", 200, TODAY_WORK),
         true,
         false,
         true,
         {"当前城市北京市", "节假日", "调休补班", "当前是否白包False"}},
        {"OPPO, an ordinary day",
         "OPPO",
         Reply("/getIp", 200, Region("广东省", "深圳市")),
         Reply("/v1/holidays/2025", 200, OTHER_DAYS),
         true,
         false,
         true,
         {"当前城市深圳市", "非节假日", "当前是否白包False"}},
        {"OPPO, holiday service down",
         "OPPO",
         Reply("/getIp", 200, Region("广东省", "东莞市")),
         Reply("/v1/holidays/2025", 503, "busy"),
         true,
         false,
         true,
         {"当前城市东莞市", "非节假日", "当前是否白包False"}},
        {"OPPO, holiday garbage",
         "OPPO",
         Reply("/getIp", 200, Region("广东省", "东莞市")),
         Reply("/v1/holidays/2025", 200, "<html>"),
         true,
         true,
         false,
         {"当前城市东莞市", "加载失败"}},
        {"OPPO, a key that is no date",
         "OPPO",
         Reply("/getIp", 200, Region("广东省", "东莞市")),
         Reply("/v1/holidays/2025", 200, R"({"soon":{"isOffDay":true}})"),
         true,
         true,
         false,
         {"当前城市东莞市", "加载失败"}},
        {"OPPO, region unreachable",
         "OPPO",
         Reply("/nothing", 200, ""),
         Reply("/v1/holidays/2025", 200, OTHER_DAYS),
         false,
         false,
         true,
         {"非节假日", "当前是否白包False"}},
        {"region not found",
         "VIVO",
         Reply("/nothing", 200, ""),
         std::nullopt,
         false,
         true,
         false,
         {"当前是否白包True"}},
        {"region hangs", "VIVO", Hang("/getIp"), std::nullopt, false, true, false, {"当前是否白包True"}},
        {"region answers without end",
         "VIVO",
         Endless("/getIp"),
         std::nullopt,
         false,
         true,
         false,
         {"当前是否白包True"}},
        {"region garbage",
         "VIVO",
         Reply("/getIp", 200, "\x01\xff garbage"),
         std::nullopt,
         false,
         false,
         false,
         {"加载失败"}},
        {"region without data",
         "VIVO",
         Reply("/getIp", 200, R"({"code":"200"})"),
         std::nullopt,
         true,
         true,
         false,
         {"加载失败"}},
        {"region of wrong types",
         "VIVO",
         Reply("/getIp", 200, R"({"code":200,"data":{"city":5}})"),
         std::nullopt,
         false,
         false,
         false,
         {"加载失败"}},
        {"region data a list",
         "VIVO",
         Reply("/getIp", 200, R"({"data":["北京市"]})"),
         std::nullopt,
         false,
         false,
         false,
         {"加载失败"}},
    };
    // The prefix for a holiday is also the tail of the one for an ordinary day, but lines are
    // matched from their start, so the two don't mix.
    const std::vector<std::string> watched = {"当前城市", "当前是否白包", "节假日",  "非节假日",
                                              "放假",     "调休补班",     "加载失败"};
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Route> routes = {c.region};
        if (c.holiday) routes.push_back(*c.holiday);
        LoopbackServer server(routes);
        // Settings are static and a channel answer can change them, so each case starts again from
        // the build's values.
        AdManager::settings = AdSettings::FromBuild();
        // Both services share one server and are told apart by their paths, /getIp and
        // /v1/holidays/2025.
        AdManager::settings.regionUrl = server.Url("");
        AdManager::settings.holidayUrl = server.Url("");
        engine::Node* node = engine::Node::Create("Bridge");
        // A bridge of its own for each case, not the shared instance, because IsInit and the
        // shield must not carry over from the case before.
        AdManager* bridge = node->AddComponent<AdManager>();
        // Must be set before SetPlatform: the unreadable answers are checked by this value
        // surviving.
        bridge->ShieldAddress = c.shieldBefore;
        engine::Log::TakeProblems();
        std::vector<std::string> lines;
        bridge->SetPlatform(c.channel);
        auto [took, longest] = RunLookups(*bridge, lines);
        EXPECT_LT(took, GIVE_UP_BOUND);
        // The hanging and endless services make this check count: their 2 s wait must not sit
        // inside any one frame.
        EXPECT_LT(longest, FRAME_BOUND);
        EXPECT_EQ(bridge->ShieldAddress, c.shieldAfter);
        EXPECT_EQ(bridge->IsInit(), c.timers);
        EXPECT_EQ(Wanted(lines, watched), c.logged);
        // Gone at once, while this case's server still exists, so nothing of the old bridge runs
        // during the next case.
        node->DestroyImmediate();
    }
}

TEST_F(Lookups, AnUnshieldedPlayerGetsANativeAdvertisementEveryThirtySecondsAndTheIconStepEveryThirtyFive) {
    LoopbackServer server({Reply("/getIp", 200, Region("四川省", "成都市"))});
    AdManager::settings.regionUrl = server.Url("");
    AdManager* bridge = AdManager::Instance();
    std::vector<std::string> lines;
    bridge->SetPlatform("VIVO");
    RunLookups(*bridge, lines);
    ASSERT_TRUE(bridge->IsInit());
    ASSERT_FALSE(bridge->ShieldAddress);
    // Counts whole lines equal to the text, unlike the search further down, which looks through
    // the raw output.
    auto iconSteps = [&lines] { return std::count(lines.begin(), lines.end(), std::string("添加桌面图标")); };
    EXPECT_EQ(iconSteps(), 1) << "the icon step runs once at the start";

    // Game time from here on; each row is how many native advertisements have been asked for by then.
    struct Row {
        double at;
        int natives;
    };
    // The second advertisement falls between 60.5 and 61.5 s, so the rows stand close around each
    // expected moment.
    const Row rows[] = {{29.5, 0}, {31.5, 1}, {60.5, 1}, {61.5, 2}, {71.5, 2}};
    double now = 0.0;
    engine::Log::SetQuiet(false);
    testing::internal::CaptureStderr();
    std::vector<int> natives;
    for (const Row& row : rows) {
        // Runs only the difference to the row before: 29.5, 2, 29, 1 and 10 seconds, 71.5 in all,
        // which takes in the icon steps at 35 and 70.
        Seconds(row.at - now);
        now = row.at;
        natives.push_back(Count("ChaPing"));
    }
    std::string printed = testing::internal::GetCapturedStderr();
    engine::Log::SetQuiet(true);
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(natives[i], rows[i].natives) << "at " << rows[i].at << " s";
    size_t steps = 0;
    // Searching on from one byte past the last hit finds the next one and cannot find the same one
    // twice.
    for (size_t at = printed.find("添加桌面图标"); at != std::string::npos; at = printed.find("添加桌面图标", at + 1))
        ++steps;
    EXPECT_EQ(steps, 2u) << "at 35 and 70 seconds";
    // A later channel answer that raises the shield leaves the timers running.
    AdManager::settings.regionUrl = server.Url("/down");
    bridge->SetPlatform("VIVO");
    // No route answers under /down, so the region lookup fails and the shield goes up. That
    // happens in real time, hence the sleeps and the limit.
    for (auto start = Clock::now(); !bridge->ShieldAddress && Clock::now() - start < GIVE_UP_BOUND;) {
        Frames(1);
        std::this_thread::sleep_for(REAL_FRAME);
    }
    // One more period brings the count from two to three although the shield is now up.
    Seconds(30.0);
    EXPECT_TRUE(bridge->ShieldAddress);
    EXPECT_EQ(Count("ChaPing"), 3);
}

TEST_F(Lookups, QuittingWhileAServiceHangsDoesNotWaitForIt) {
    LoopbackServer server({Hang("/getIp")});
    AdManager::settings.regionUrl = server.Url("");
    AdManager::Instance()->SetPlatform("VIVO");
    // Waits until the server really holds the connection. Quitting earlier would not test a
    // request in progress.
    for (auto start = Clock::now(); server.OpenConnections() == 0 && Clock::now() - start < GIVE_UP_BOUND;) {
        Frames(1);
        std::this_thread::sleep_for(REAL_FRAME);
    }
    ASSERT_EQ(server.OpenConnections(), 1);
    auto before = Clock::now();
    // Takes down the app inside the timed stretch; the fixture's own reset later finds the pointer
    // empty and does nothing.
    app.reset();
    EXPECT_LT(Clock::now() - before, QUIT_BOUND);
}
