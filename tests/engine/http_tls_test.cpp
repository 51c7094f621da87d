/*
 * Checks that the real network layer refuses a TLS server with a self-signed certificate. The
 * openssl tool makes a certificate and then serves it from a child process on loopback; the test
 * reads the chosen port from the server's output, sends one request and expects an error about the
 * certificate and no body. Without the tool the test is skipped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/http/curl_network.h"
#include "engine/http/http.h"
#include "engine/http/http_request.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

using test_support::ChildProcess;

namespace {

constexpr int SERVER_LIFETIME_SECONDS = 10;
constexpr int START_TIMEOUT_MS = 5000;
constexpr auto GIVE_UP_BOUND = std::chrono::milliseconds(3500);
constexpr const char* ACCEPT_PREFIX = "ACCEPT 127.0.0.1:";

}  // namespace

TEST(HttpTls, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) unsetenv(name);
    test_support::TempFolder folder;
    std::string key = (folder.Path() / "key.pem").string();
    std::string certificate = (folder.Path() / "certificate.pem").string();
    {
        ChildProcess make({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "1",
                           "-keyout", key, "-out", certificate});
        if (!make.Started() || make.Wait() != 0) GTEST_SKIP() << "no openssl tool to make a certificate with";
    }
    // A self-signed server on loopback that takes one connection and lives a few seconds at most.
    ChildProcess server({"timeout", std::to_string(SERVER_LIFETIME_SECONDS), "openssl", "s_server", "-accept",
                         "127.0.0.1:0", "-naccept", "1", "-cert", certificate, "-key", key, "-www"});
    // Port 0 lets the system pick a free port, and the server prints which. Other lines are passed
    // over; an empty one means that nothing came in time.
    std::string line;
    while ((line = server.ReadLine(START_TIMEOUT_MS)).rfind(ACCEPT_PREFIX, 0) != 0)
        ASSERT_FALSE(line.empty()) << "the TLS server did not start";
    std::string url = "https://127.0.0.1:" + line.substr(std::string(ACCEPT_PREFIX).size()) + "/";

    engine::Http::Install(std::make_unique<engine::CurlNetwork>());
    engine::HttpRequest request(url);
    for (auto start = std::chrono::steady_clock::now();
         !request.IsDone() && std::chrono::steady_clock::now() - start < GIVE_UP_BOUND;) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Taken out before the checks, because a failing ASSERT leaves the test at once and would
    // leave the network installed.
    engine::Http::Install(nullptr);
    ASSERT_TRUE(request.IsDone());
    EXPECT_TRUE(request.IsError());
    // Removing the network also ends an unfinished request with an error, so only the text proves
    // that the certificate was the cause.
    EXPECT_NE(request.Error().find("certificate"), std::string::npos) << request.Error();
    EXPECT_TRUE(request.Text().empty());
}
