#pragma once
#include <memory>

#include "engine/http/network.h"

namespace engine {

/// The real network: every request is one transfer of a shared multi-transfer handle, advanced in Poll without
/// waiting. Certificates are verified, only http and https are spoken, redirects are few and stay on those two.
class CurlNetwork final : public Network {
public:
    CurlNetwork();
    ~CurlNetwork() override;
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    void Begin(const std::shared_ptr<HttpExchange>& exchange) override;
    void Poll() override;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
