/*
 * Checks HTTP requests in three settings: over the real network layer against a server on
 * loopback, with canned answers, and with no network installed. A request turns to whichever
 * network is installed when it is constructed, Http::Poll moves it along, and its state and body
 * are read once it is done. A network therefore has to be installed before the request is made,
 * and Poll has to be called repeatedly, as a frame loop would. The installed network is shared by
 * the whole process, so tests take theirs out again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/http/canned_network.h"
#include "engine/http/curl_network.h"
#include "engine/http/http.h"
#include "engine/http/http_request.h"
#include "engine/log.h"
#include "support/loopback_server.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test_support::Endless;
using test_support::Hang;
using test_support::LoopbackServer;
using test_support::Reply;

namespace {

// One Poll must never wait on the network: one that did would wait out a hanging server, far longer than this, which
// leaves room for a busy machine.
constexpr auto POLL_BOUND = 500ms;
constexpr auto GIVE_UP_BOUND = 3500ms;  // a 2 s time-out, with room for a busy machine
constexpr auto FRAME = 5ms;

std::string Garbage() {
    std::string bytes;
    // Since 37 is odd, its multiples run through all 256 byte values, here twice over. Zero bytes
    // are among them, so a body cut off at the first zero would show.
    for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<char>((i * 37) & 0xff));
    return bytes;
}

const std::string BIG(2 << 20, 'p');  // between the text and the picture limit

/// Installs the real network for one test and takes it out again, with no proxy between us and loopback.
class HttpOverLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        // The variables are removed before the network is installed, and for the whole process,
        // not just for this test.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(name);
        engine::Log::SetQuiet(true);
        engine::Http::Install(std::make_unique<engine::CurlNetwork>());
    }
    void TearDown() override { engine::Http::Install(nullptr); }

    /// Polls like a frame loop until every request is done or the bound passes; answers the longest Poll.
    static Clock::duration PollUntilDone(std::vector<engine::HttpRequest*> requests,
                                         std::vector<Clock::duration>& doneAfter) {
        auto start = Clock::now();
        Clock::duration longest{};
        // The maximum stands for not done yet. It also exceeds any atMost, so a request that never
        // finishes cannot pass the time checks.
        doneAfter.assign(requests.size(), Clock::duration::max());
        // Seven seconds bound the loop even when a request hangs for good.
        while (Clock::now() - start < 2 * GIVE_UP_BOUND) {
            // Only Poll itself is timed. The sleep below is left out, as it would hide a slow
            // Poll.
            auto before = Clock::now();
            engine::Http::Poll();
            longest = std::max(longest, Clock::now() - before);
            bool all = true;
            for (size_t i = 0; i < requests.size(); ++i) {
                // Just the first sighting counts; later rounds must not overwrite the time.
                if (requests[i]->IsDone() && doneAfter[i] == Clock::duration::max())
                    doneAfter[i] = Clock::now() - start;
                all = all && requests[i]->IsDone();
            }
            if (all) break;
            std::this_thread::sleep_for(FRAME);
        }
        return longest;
    }
};

// One row of the table below. An empty optional body means the text is not compared; the time
// limits default to no minimum and the common give-up bound.
struct Case {
    const char* name;
    std::string url;  // a path on the server when it starts with '/'
    engine::HttpOptions options;
    bool error;
    int status;
    std::optional<std::string> body;
    Clock::duration atLeast = {};
    Clock::duration atMost = GIVE_UP_BOUND;
};

}  // namespace

TEST_F(HttpOverLoopback, AnswersFailuresAndRefusalsComeBackAsTheyShould) {
    LoopbackServer server({
        Reply("/hello", 200, "hello, ward"),
        Hang("/hang"),
        Endless("/endless"),
        Reply("/garbage", 200, Garbage()),
        Reply("/big", 200, BIG),
        Reply("/moved", 301, "", "Location: /hello\r\n"),
        Reply("/loop", 302, "", "Location: /loop\r\n"),
        Reply("/to-ftp", 302, "", "Location: ftp://127.0.0.1/file\r\n"),
        Reply("/to-file", 302, "", "Location: file:///etc/passwd\r\n"),
    });
    // The hanging server gives status 0 because no answer came, and must take at least 1.5 s to
    // show that the time-out ended it. The endless body keeps its 200 but has to be cut off within
    // 1.5 s, by size and not by time. Refused redirects keep the 302 of the last answer received.
    // In the last row substr(4) drops "http" from the server's address, so "https" is put before
    // the same host and port.
    std::vector<Case> cases = {
        {"ok text", "/hello", {}, false, 200, "hello, ward"},
        {"not found", "/nothing-here", {}, true, 404, "not found"},
        {"hanging server", "/hang", {}, true, 0, "", 1500ms},
        {"endless body", "/endless", {}, true, 200, "", {}, 1500ms},
        {"garbage bytes", "/garbage", {}, false, 200, Garbage()},
        {"picture over the text limit", "/big", {}, true, 200, ""},
        {"picture within its limit", "/big", engine::HTTP_PICTURE, false, 200, BIG},
        {"redirect", "/moved", {}, false, 200, "hello, ward"},
        {"redirect loop", "/loop", {}, true, 302, std::nullopt},
        {"redirect to ftp", "/to-ftp", {}, true, 302, std::nullopt},
        {"redirect to a file", "/to-file", {}, true, 302, std::nullopt},
        {"https to a plain server", "https" + server.Url("/hello").substr(4), {}, true, 0, ""},
    };
    std::vector<engine::HttpRequest> requests;
    std::vector<engine::HttpRequest*> pointers;
    // The loop stores pointers into this vector. Without the reserve, growth would move the
    // requests and leave the earlier pointers dangling.
    requests.reserve(cases.size());
    for (const auto& c : cases) {
        // Only a path is put behind the server's address; a full address is used as it stands.
        requests.emplace_back(c.url.front() == '/' ? server.Url(c.url) : c.url, c.options);
        EXPECT_FALSE(requests.back().IsDone()) << c.name << ": nothing is answered before the first Poll";
        pointers.push_back(&requests.back());
    }
    std::vector<Clock::duration> doneAfter;
    // All requests are under way together, so the table takes about as long as its slowest row,
    // and a hanging request must not hold up the others.
    Clock::duration longestPoll = PollUntilDone(pointers, doneAfter);
    EXPECT_LT(longestPoll, POLL_BOUND);

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const engine::HttpRequest& r = requests[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.IsDone());
        EXPECT_EQ(r.IsError(), c.error) << r.Error();
        // An error text is present exactly when the request failed.
        EXPECT_EQ(r.Error().empty(), !c.error);
        EXPECT_EQ(r.Status(), c.status);
        if (c.body) {
            EXPECT_EQ(r.Text(), *c.body);
        }
        EXPECT_GE(doneAfter[i], c.atLeast);
        EXPECT_LE(doneAfter[i], c.atMost);
    }
    // Index 4 is the row with the garbage bytes, so this depends on the order of the table.
    EXPECT_EQ(requests[4].Bytes().size(), 512u);
}

TEST_F(HttpOverLoopback, RefusedAndEmptyAddressesFailAtOnceWithoutAConnection) {
    LoopbackServer server({});
    for (const char* url : {"", "ftp://127.0.0.1/file", "file:///etc/passwd", "javascript:alert(1)", "http://",
                            "http://127.0.0.1/ spaced", "data:text/plain,hi", "HTTPX://127.0.0.1/"}) {
        engine::HttpRequest request(url);
        // Refusal happens in the constructor: the request is done before any Poll, with status 0
        // because nothing was sent.
        EXPECT_TRUE(request.IsDone()) << url;
        EXPECT_TRUE(request.IsError()) << url;
        EXPECT_EQ(request.Status(), 0) << url;
    }
    // One Poll gives a request that was accepted after all the chance to open a connection before
    // the count is read.
    engine::Http::Poll();
    EXPECT_EQ(server.OpenConnections(), 0);
}

TEST_F(HttpOverLoopback, ReleasingARequestClosesItsConnectionAndShutdownDoesNotWait) {
    LoopbackServer server({Hang("/hang")});
    // Polls until the server has the wanted number of open connections or two seconds pass. It
    // returns the real number, so a failed check shows what was there.
    auto waitForOpen = [&](int count) {
        for (auto start = Clock::now(); Clock::now() - start < 2s && server.OpenConnections() != count;) {
            engine::Http::Poll();
            std::this_thread::sleep_for(FRAME);
        }
        return server.OpenConnections();
    };

    // The optional lets the test end this request's life midway, while the other one goes on.
    std::optional<engine::HttpRequest> released(server.Url("/hang"));
    engine::HttpRequest kept(server.Url("/hang"));
    ASSERT_EQ(waitForOpen(2), 2);
    released.reset();
    EXPECT_EQ(waitForOpen(1), 1);

    auto before = Clock::now();
    // The request kept is still waiting on the hanging server. Removing the network has to finish
    // it with an error at once, not after its time-out.
    engine::Http::Install(nullptr);
    EXPECT_LT(Clock::now() - before, POLL_BOUND);
    EXPECT_TRUE(kept.IsDone());
    EXPECT_TRUE(kept.IsError());
    EXPECT_EQ(waitForOpen(0), 0);
}

TEST(Http, WithoutANetworkEveryRequestFailsAtOnce) {
    engine::Http::Install(nullptr);
    engine::HttpRequest request("https://example.org/list.txt");
    EXPECT_TRUE(request.IsDone());
    EXPECT_TRUE(request.IsError());
    // A request made without an address has not failed; it is simply not done.
    engine::HttpRequest empty;
    EXPECT_FALSE(empty.IsDone());
}

TEST(Http, CannedNetworkAnswersAtTheNextPollAndKeepsTheLimit) {
    auto owned = std::make_unique<engine::CannedNetwork>();
    // Ownership moves to Http in the next line. This reference stays usable until the network is
    // taken out at the end, so Requested has to be read before that.
    engine::CannedNetwork& network = *owned;
    engine::Http::Install(std::move(owned));
    network.Answer("https://apps.test/list.txt", 200, R"([{"name":"a"}])");
    // One byte over the text limit, so the same answer fails as text and passes as a picture.
    network.Answer("https://apps.test/big.png", 200, std::string(engine::HTTP_TEXT_MAX_BYTES + 1, 'p'));
    network.Fail("https://ip.test/getIp", "timed out");

    engine::HttpRequest list("https://apps.test/list.txt");
    engine::HttpRequest asText("https://apps.test/big.png");
    engine::HttpRequest asPicture("https://apps.test/big.png", engine::HTTP_PICTURE);
    engine::HttpRequest region("https://ip.test/getIp");
    // No answer was prepared for this address, which makes the request fail instead of waiting for
    // ever.
    engine::HttpRequest unknown("https://holidays.test/v1/holidays/2026");
    EXPECT_FALSE(list.IsDone());
    engine::Http::Poll();

    EXPECT_EQ(list.Text(), R"([{"name":"a"}])");
    EXPECT_FALSE(list.IsError());
    EXPECT_TRUE(asText.IsError());
    EXPECT_FALSE(asPicture.IsError());
    EXPECT_EQ(region.Error(), "timed out");
    EXPECT_TRUE(unknown.IsError());
    // Requests are counted, not addresses: the picture's address appears twice, and the unknown
    // one is included.
    EXPECT_EQ(network.Requested().size(), 5u);
    engine::Http::Install(nullptr);
}
