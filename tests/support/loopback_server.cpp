/*
 * Answers HTTP requests on the loopback address from a fixed list of routes, so that a test can
 * meet plain replies, silence and bodies that keep coming. The constructor opens the listener and
 * starts a thread that accepts connections; each accepted connection gets its own thread, which
 * reads a request, picks a route and acts on it. The threads wait in short polls and look at
 * `stop` and the deadline in between, which lets the destructor join them soon.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace test_support {
namespace {

constexpr int MAX_CONNECTIONS = 64;
constexpr auto LIFETIME = std::chrono::seconds(20);
constexpr int POLL_MS = 20;
constexpr size_t MAX_REQUEST_BYTES = size_t{16} * 1024;
constexpr size_t ENDLESS_CHUNK_BYTES = size_t{64} * 1024;
// 256 MiB, which is 4096 chunks of 64 KiB.
constexpr size_t ENDLESS_MAX_BYTES = size_t{256} << 20;  // even "endless" ends

bool WaitFor(int socket, short events) {
    pollfd fd{socket, events, 0};
    return poll(&fd, 1, POLL_MS) > 0;
}

std::string ReasonFor(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::vector<Route> routesToServe)
    : routes(std::move(routesToServe)), deadline(std::chrono::steady_clock::now() + LIFETIME) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at 0, so bind takes a free one and getsockname then tells which.
    socklen_t length = sizeof(address);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, MAX_CONNECTIONS) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error(std::string("loopback server: ") + std::strerror(errno));
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the acceptor is what appends to `servers`, so the list may be walked only
    // once that thread has ended.
    stop = true;
    acceptor.join();
    for (auto& server : servers) server.join();
    close(listener);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

bool LoopbackServer::Stopping() const {
    return stop || std::chrono::steady_clock::now() > deadline;
}

void LoopbackServer::Accept() {
    for (int accepted = 0; accepted < MAX_CONNECTIONS && !Stopping();) {
        if (!WaitFor(listener, POLLIN)) continue;
        int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++accepted;
        // Counted before the thread starts, so OpenConnections includes the connection even if
        // Serve has not run yet.
        ++open;
        servers.emplace_back([this, client] { Serve(client); });
    }
}

void LoopbackServer::Serve(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MAX_REQUEST_BYTES && !Stopping()) {
        if (!WaitFor(client, POLLIN)) continue;
        ssize_t n = recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /a HTTP/1.1" the first space is at 3 and the next at 6, so two characters from 4
    // give "/a". Without a space, npos + 1 wraps to 0 and the whole text is the path.
    auto pathStart = request.find(' ') + 1;
    std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    Route notFound{path, Behaviour::Reply, 404, "not found", ""};
    // The 404 stands when no path matches; of several routes with the same path the last one wins.
    const Route* route = &notFound;
    for (const auto& candidate : routes)
        if (candidate.path == path) route = &candidate;

    auto sendAll = [&](std::string_view bytes) {
        while (!bytes.empty() && !Stopping()) {
            if (!WaitFor(client, POLLOUT)) continue;
            // Writable means room for some bytes, not for all, so a blocking send could outlast
            // `stop`. A client that has gone gives an error here instead of SIGPIPE.
            ssize_t n = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN) return false;
            if (n > 0) bytes.remove_prefix(static_cast<size_t>(n));
        }
        return bytes.empty();
    };
    // Bytes that still arrive are dropped; an end or an error counts as closed. The poll inside
    // paces the Hang loop.
    auto peerClosed = [&] { return WaitFor(client, POLLIN) && recv(client, buffer, sizeof(buffer), 0) <= 0; };

    switch (route->behaviour) {
        case Behaviour::Reply:
            sendAll("HTTP/1.1 " + std::to_string(route->status) + " " + ReasonFor(route->status) +
                    "\r\nContent-Length: " + std::to_string(route->body.size()) + "\r\nConnection: close\r\n" +
                    route->headers + "\r\n" + route->body);
            break;
        case Behaviour::Hang:
            while (!Stopping() && !peerClosed()) {
            }
            break;
        case Behaviour::Endless: {
            std::string chunk(ENDLESS_CHUNK_BYTES, 'x');
            // With no Content-Length, the body lasts until the connection closes.
            if (!sendAll("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) break;
            for (size_t sent = 0; sent < ENDLESS_MAX_BYTES && sendAll(chunk); sent += chunk.size()) {
            }
            break;
        }
    }
    shutdown(client, SHUT_RDWR);
    close(client);
    --open;
}

}  // namespace test_support
