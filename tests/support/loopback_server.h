#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test_support {

enum class Behaviour {
    Reply,    // status, headers and body, then close
    Hang,     // reads the request and never answers
    Endless,  // answers 200 and sends bytes until the client goes away
};

struct Route {
    std::string path;
    Behaviour behaviour = Behaviour::Reply;
    int status = 200;
    std::string body;
    std::string headers;  // extra header lines, each ending in "\r\n"
};

inline Route Reply(std::string path, int status, std::string body, std::string headers = "") {
    return {std::move(path), Behaviour::Reply, status, std::move(body), std::move(headers)};
}
inline Route Hang(std::string path) {
    return {std::move(path), Behaviour::Hang, 0, "", ""};
}
inline Route Endless(std::string path) {
    return {std::move(path), Behaviour::Endless, 0, "", ""};
}

/// An HTTP server on 127.0.0.1 at a free port, for the tests that start it. It takes a bounded number of connections,
/// stops by itself after a bounded time, and stops at once when destroyed. Unknown paths answer 404.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<Route> routes);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view path) const;
    /// Connections accepted and not yet closed by either side.
    int OpenConnections() const { return open.load(); }

private:
    void Accept();
    void Serve(int socket);
    bool Stopping() const;

    std::vector<Route> routes;
    int listener = -1;
    int port = 0;
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> stop{false};
    std::atomic<int> open{0};
    std::thread acceptor;
    std::vector<std::thread> servers;  // touched by the acceptor only, joined after it
};

}  // namespace test_support
