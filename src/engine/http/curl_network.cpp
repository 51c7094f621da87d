#include "engine/http/curl_network.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr const char* USER_AGENT = "Mendwell";
constexpr double MILLISECONDS_PER_SECOND = 1000.0;

/// One request in flight; lives in State::transfers until it finishes or its handle is gone.
struct Transfer {
    std::weak_ptr<HttpExchange> exchange;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBytes = 0;
    bool tooLong = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t TakeBytes(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (n > transfer->maxBytes - transfer->body.size()) {
        transfer->tooLong = true;
        return 0;  // anything other than n stops the transfer
    }
    transfer->body.append(data, n);
    return n;
}

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse Outcome(Transfer& transfer, CURLcode result) {
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    auto status = static_cast<int>(code);
    if (transfer.tooLong || result == CURLE_FILESIZE_EXCEEDED) return TooLong(transfer.maxBytes, status);
    if (result != CURLE_OK)
        return Failed(transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result), status);
    return Answered(status, std::move(transfer.body));
}

}  // namespace

struct CurlNetwork::State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    void Remove(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }

    void DropFinished() {
        std::erase_if(transfers, [](const std::unique_ptr<Transfer>& t) { return t->easy == nullptr; });
    }
};

CurlNetwork::CurlNetwork() : state(std::make_unique<State>()) {
    InitialiseCurlOnce();
    state->multi = curl_multi_init();
    if (!state->multi) Log::Error("the network could not start; every request will fail");
}

CurlNetwork::~CurlNetwork() {
    for (auto& transfer : state->transfers) {
        if (auto exchange = transfer->exchange.lock()) exchange->response = Failed("network closed");
        state->Remove(*transfer);
    }
    if (state->multi) curl_multi_cleanup(state->multi);
}

void CurlNetwork::Begin(const std::shared_ptr<HttpExchange>& exchange) {
    auto transfer = std::make_unique<Transfer>();
    transfer->exchange = exchange;
    transfer->maxBytes = exchange->options.maxBytes;
    transfer->easy = state->multi ? curl_easy_init() : nullptr;
    if (!transfer->easy) {
        exchange->response = Failed("network unavailable");
        return;
    }
    CURL* easy = transfer->easy;
    auto timeoutMs = static_cast<long>(exchange->options.timeoutSeconds * MILLISECONDS_PER_SECOND);
    curl_easy_setopt(easy, CURLOPT_URL, exchange->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // abandoning a name lookup must not wait for it
    curl_easy_setopt(easy, CURLOPT_USERAGENT, USER_AGENT);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(state->multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        exchange->response = Failed("network unavailable");
        return;
    }
    state->transfers.push_back(std::move(transfer));
}

void CurlNetwork::Poll() {
    if (!state->multi) return;
    for (auto& transfer : state->transfers)
        if (transfer->exchange.expired()) state->Remove(*transfer);
    state->DropFinished();
    if (state->transfers.empty()) return;

    int running = 0;
    curl_multi_perform(state->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        CURLcode code = message->data.result;
        if (auto exchange = transfer->exchange.lock()) exchange->response = Outcome(*transfer, code);
        state->Remove(*transfer);
    }
    state->DropFinished();
}

}  // namespace engine
