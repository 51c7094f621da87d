#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

inline constexpr double HTTP_TIMEOUT_SECONDS = 2.0;                // the whole request, connecting included
inline constexpr size_t HTTP_TEXT_MAX_BYTES = size_t{1} << 20;     // 1 MiB
inline constexpr size_t HTTP_PICTURE_MAX_BYTES = size_t{4} << 20;  // 4 MiB

struct HttpOptions {
    size_t maxBytes = HTTP_TEXT_MAX_BYTES;  // a longer answer is an error and its bytes are dropped
    double timeoutSeconds = HTTP_TIMEOUT_SECONDS;
};

inline constexpr HttpOptions HTTP_PICTURE{HTTP_PICTURE_MAX_BYTES};

struct HttpResponse {
    bool error = false;
    std::string message;  // why it failed; empty on success
    int status = 0;       // the server's status code; 0 when no answer came
    std::string body;  // bytes as they came, empty when the request failed before an answer or its answer was too long
};

/// An answer that came: a status outside 200 to 299 is an error; the body is kept either way.
HttpResponse Answered(int status, std::string body);
/// No usable answer; `status` is what the server said before things went wrong, if anything.
HttpResponse Failed(std::string message, int status = 0);
/// An answer longer than the request allows; its bytes are dropped.
HttpResponse TooLong(size_t maxBytes, int status);

/// One GET. The request's handle and the network share it; the network fills `response` once, on the main thread.
struct HttpExchange {
    std::string url;
    HttpOptions options;
    std::optional<HttpResponse> response;
};

/// Carries requests. The game runs with the real one, tests and tools with a stand-in, and with none installed every
/// request fails at once as a network error.
class Network {
public:
    virtual ~Network() = default;
    /// Takes a request with a web address. The network keeps only a weak hold: a request whose handle is gone is
    /// abandoned at the next Poll. Unfinished requests fail when the network is destroyed.
    virtual void Begin(const std::shared_ptr<HttpExchange>& exchange) = 0;
    /// Advances every request without waiting, once a frame on the main thread; finished ones get their response.
    virtual void Poll() = 0;
};

}  // namespace engine
