#include "engine/http/canned_network.h"

namespace engine {

void CannedNetwork::Answer(const std::string& url, int status, std::string body) {
    answers[url] = Answered(status, std::move(body));
}

void CannedNetwork::Fail(const std::string& url, std::string message) {
    answers[url] = Failed(std::move(message));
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
            exchange->response = Failed("unreachable");
        else if (found->second.body.size() > exchange->options.maxBytes)
            exchange->response = TooLong(exchange->options.maxBytes, found->second.status);
        else
            exchange->response = found->second;
    }
}

}  // namespace engine
