#include "engine/http/canned_network.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int STATUS_OK_FIRST = 200;
constexpr int STATUS_OK_LAST = 299;

}  // namespace

void CannedNetwork::Answer(const std::string& url, int status, std::string body) {
    bool failed = status < STATUS_OK_FIRST || status > STATUS_OK_LAST;
    answers[url] = HttpResponse{failed, failed ? fmt::format("HTTP status {}", status) : "", status, std::move(body)};
}

void CannedNetwork::Fail(const std::string& url, std::string message) {
    answers[url] = HttpResponse{true, std::move(message), 0, {}};
}

void CannedNetwork::Begin(const std::shared_ptr<HttpExchange>& exchange) {
    requested.push_back(exchange->url);
    waiting.push_back(exchange);
}

void CannedNetwork::Poll() {
    std::vector<std::weak_ptr<HttpExchange>> now;
    now.swap(waiting);
    for (auto& held : now) {
        auto exchange = held.lock();
        if (!exchange) continue;
        auto found = answers.find(exchange->url);
        if (found == answers.end())
            exchange->response = HttpResponse{true, "unreachable", 0, {}};
        else if (found->second.body.size() > exchange->options.maxBytes)
            exchange->response = HttpResponse{true, "answer too long", found->second.status, {}};
        else
            exchange->response = found->second;
    }
}

}  // namespace engine
