#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/http/network.h"

namespace engine {

/// A stand-in network for tests and tools: answers are set by address beforehand and given at the next Poll, as a
/// real answer would come a frame later at the earliest. An address without an answer fails as unreachable, and the
/// size limit holds as on the real network.
class CannedNetwork final : public Network {
public:
    void Answer(const std::string& url, int status, std::string body);
    void Fail(const std::string& url, std::string message);

    void Begin(const std::shared_ptr<HttpExchange>& exchange) override;
    void Poll() override;

    /// Every address asked for, in order, those abandoned or failed included.
    const std::vector<std::string>& Requested() const { return requested; }

private:
    std::map<std::string, HttpResponse> answers;
    std::vector<std::weak_ptr<HttpExchange>> waiting;
    std::vector<std::string> requested;
};

}  // namespace engine
