#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/http/network.h"

namespace engine {

/// A GET through the installed network. Nothing calls back: the owner looks at IsDone from its frame step or task.
/// An empty address, a scheme other than http or https, or no network fails at once without a connection.
/// Destroying or releasing the handle abandons an unfinished request.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::string url, HttpOptions options = {});
    HttpRequest(HttpRequest&&) noexcept = default;
    HttpRequest& operator=(HttpRequest&&) noexcept = default;

    /// True once an answer, an error or a time-out has come; an empty handle is never done.
    bool IsDone() const;
    /// Done and failed: no answer in time, an answer too long, or a status outside 200 to 299.
    bool IsError() const;
    const std::string& Error() const;
    int Status() const;
    const std::string& Text() const;
    std::span<const std::byte> Bytes() const;
    const std::string& Url() const;

    void Release();

private:
    const HttpResponse* Response() const;

    std::shared_ptr<HttpExchange> exchange;
};

}  // namespace engine
