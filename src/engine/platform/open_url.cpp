/*
 * Checks an address first, then passes it to the one installed opener, making the system's browser
 * on first need.
 */
#include "engine/platform/open_url.h"

#include <SDL.h>

#include "engine/http/web_address.h"
#include "engine/log.h"

namespace engine {
namespace {

class SystemBrowser final : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning("could not open '{}': {}", url, SDL_GetError());
        return false;
    }
};

std::unique_ptr<LinkOpener> installed;  // main thread only; empty means the system's browser

}  // namespace

std::unique_ptr<LinkOpener> InstallLinkOpener(std::unique_ptr<LinkOpener> opener) {
    // After the swap the parameter holds the replaced opener: null if the slot was empty, the
    // system's browser if a link had already been opened through it.
    std::swap(installed, opener);
    return opener;
}

bool OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("refused to open '{}': only http and https addresses are opened", url);
        return false;
    }
    if (!installed) installed = std::make_unique<SystemBrowser>();
    return installed->Open(std::string(url));
}

}  // namespace engine
