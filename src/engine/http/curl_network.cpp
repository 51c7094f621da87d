#include "engine/http/curl_network.h"

#include <curl/curl.h>
#include <dlfcn.h>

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
constexpr const char* LIBRARY = "libcurl.so.4";

/// The transfer library, opened at the first request rather than with the program: it and the libraries it brings
/// take longer to load than anything else before the first picture, and most runs make no request for a while.
struct Library {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    bool loaded = false;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// Opened and started once for the process; kept open until it ends, as the library's own start expects.
const Library& Curl() {
    static Library lib;
    static std::once_flag once;
    std::call_once(once, [] {
        void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            Log::Error("the network library cannot be opened: {}", dlerror());
            return;
        }
        lib.loaded =
            Find(handle, "curl_global_init", lib.globalInit) && Find(handle, "curl_multi_init", lib.multiInit) &&
            Find(handle, "curl_multi_cleanup", lib.multiCleanup) &&
            Find(handle, "curl_multi_add_handle", lib.multiAdd) &&
            Find(handle, "curl_multi_remove_handle", lib.multiRemove) &&
            Find(handle, "curl_multi_perform", lib.multiPerform) &&
            Find(handle, "curl_multi_info_read", lib.multiInfoRead) && Find(handle, "curl_easy_init", lib.easyInit) &&
            Find(handle, "curl_easy_cleanup", lib.easyCleanup) && Find(handle, "curl_easy_setopt", lib.easySetopt) &&
            Find(handle, "curl_easy_getinfo", lib.easyGetinfo) && Find(handle, "curl_easy_strerror", lib.easyStrerror);
        if (!lib.loaded) {
            Log::Error("the network library lacks {}", dlerror());
            return;
        }
        lib.globalInit(CURL_GLOBAL_DEFAULT);
    });
    return lib;
}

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

HttpResponse Outcome(Transfer& transfer, CURLcode result) {
    long code = 0;
    Curl().easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    auto status = static_cast<int>(code);
    if (transfer.tooLong || result == CURLE_FILESIZE_EXCEEDED) return TooLong(transfer.maxBytes, status);
    if (result != CURLE_OK)
        return Failed(transfer.errorText[0] ? transfer.errorText : Curl().easyStrerror(result), status);
    return Answered(status, std::move(transfer.body));
}

}  // namespace

struct CurlNetwork::State {
    bool started = false;  // at the first request
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    void Remove(Transfer& transfer) {
        Curl().multiRemove(multi, transfer.easy);
        Curl().easyCleanup(transfer.easy);
        transfer.easy = nullptr;
    }

    void DropFinished() {
        std::erase_if(transfers, [](const std::unique_ptr<Transfer>& t) { return t->easy == nullptr; });
    }
};

CurlNetwork::CurlNetwork() : state(std::make_unique<State>()) {}

CurlNetwork::~CurlNetwork() {
    for (auto& transfer : state->transfers) {
        if (auto exchange = transfer->exchange.lock()) exchange->response = Failed("network closed");
        state->Remove(*transfer);
    }
    if (state->multi) Curl().multiCleanup(state->multi);
}

void CurlNetwork::Begin(const std::shared_ptr<HttpExchange>& exchange) {
    auto transfer = std::make_unique<Transfer>();
    transfer->exchange = exchange;
    transfer->maxBytes = exchange->options.maxBytes;
    if (!state->started) {
        state->started = true;
        state->multi = Curl().loaded ? Curl().multiInit() : nullptr;
        if (!state->multi) Log::Error("the network could not start; every request will fail");
    }
    transfer->easy = state->multi ? Curl().easyInit() : nullptr;
    if (!transfer->easy) {
        exchange->response = Failed("network unavailable");
        return;
    }
    CURL* easy = transfer->easy;
    auto setopt = Curl().easySetopt;
    auto timeoutMs = static_cast<long>(exchange->options.timeoutSeconds * MILLISECONDS_PER_SECOND);
    setopt(easy, CURLOPT_URL, exchange->url.c_str());
    setopt(easy, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBytes));
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // abandoning a name lookup must not wait for it
    setopt(easy, CURLOPT_USERAGENT, USER_AGENT);
    setopt(easy, CURLOPT_WRITEFUNCTION, TakeBytes);
    setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (Curl().multiAdd(state->multi, easy) != CURLM_OK) {
        Curl().easyCleanup(easy);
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
    Curl().multiPerform(state->multi, &running);
    int queued = 0;
    while (CURLMsg* message = Curl().multiInfoRead(state->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        Curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        CURLcode code = message->data.result;
        if (auto exchange = transfer->exchange.lock()) exchange->response = Outcome(*transfer, code);
        state->Remove(*transfer);
    }
    state->DropFinished();
}

}  // namespace engine
