/*
 * Starts a GET in the constructor and afterwards only reads its outcome. The constructor either
 * stores a failed response itself or hands the shared exchange to the installed network, which
 * fills the response in. The getters for the outcome go through Response, which is null until
 * then.
 */
#include "engine/http/http_request.h"

#include "engine/http/http.h"
#include "engine/http/web_address.h"
#include "engine/log.h"

namespace engine {
namespace {

// Getters return references, so they need a string that outlives the call when there is no
// response or no exchange.
const std::string NOTHING;

}  // namespace

HttpRequest::HttpRequest(std::string url, HttpOptions options)
    : exchange(std::make_shared<HttpExchange>(HttpExchange{std::move(url), options, {}})) {
    if (exchange->url.empty()) {
        exchange->response = Failed("no address");
    } else if (!IsWebAddress(exchange->url)) {
        Log::Warning("refused to fetch '{}': only http and https addresses are fetched", exchange->url);
        exchange->response = Failed("not an http or https address");
    } else if (Network* network = Http::Current()) {
        network->Begin(exchange);
    } else {
        exchange->response = Failed("no network");
    }
}

const HttpResponse* HttpRequest::Response() const {
    return exchange && exchange->response ? &*exchange->response : nullptr;
}

bool HttpRequest::IsDone() const {
    return Response() != nullptr;
}

bool HttpRequest::IsError() const {
    return Response() && Response()->error;
}

const std::string& HttpRequest::Error() const {
    return Response() ? Response()->message : NOTHING;
}

int HttpRequest::Status() const {
    return Response() ? Response()->status : 0;
}

const std::string& HttpRequest::Text() const {
    return Response() ? Response()->body : NOTHING;
}

std::span<const std::byte> HttpRequest::Bytes() const {
    // The span points into the response body, so it must not be used once the exchange is gone.
    const std::string& body = Text();
    return std::as_bytes(std::span(body.data(), body.size()));
}

const std::string& HttpRequest::Url() const {
    return exchange ? exchange->url : NOTHING;
}

void HttpRequest::Release() {
    exchange.reset();
}

}  // namespace engine
