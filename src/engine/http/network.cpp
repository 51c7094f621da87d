/*
 * Builds the responses that requests end with. Answered derives the error flag and the message
 * from one range test: 299 gives an empty message, 300 gives "HTTP status 300". TooLong goes
 * through Failed, which leaves the body empty.
 */
#include "engine/http/network.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int STATUS_OK_FIRST = 200;
constexpr int STATUS_OK_LAST = 299;

}  // namespace

HttpResponse Answered(int status, std::string body) {
    bool failed = status < STATUS_OK_FIRST || status > STATUS_OK_LAST;
    return {failed, failed ? fmt::format("HTTP status {}", status) : "", status, std::move(body)};
}

HttpResponse Failed(std::string message, int status) {
    return {true, std::move(message), status, {}};
}

HttpResponse TooLong(size_t maxBytes, int status) {
    return Failed(fmt::format("answer longer than {} bytes", maxBytes), status);
}

}  // namespace engine
