/*
 * Keeps the one host in a function-local static, which Install swaps and Current fills with a
 * DesktopHost when it is empty.
 */
#include "host/host.h"

#include "host/desktop_host.h"

namespace {
std::unique_ptr<Host>& Installed() {
    static std::unique_ptr<Host> host;
    return host;
}
}  // namespace

std::unique_ptr<Host> Host::Install(std::unique_ptr<Host> host) {
    std::unique_ptr<Host> previous = std::move(Installed());
    Installed() = std::move(host);
    // The caller now owns the old host; dropping the result destroys it.
    return previous;
}

Host& Host::Current() {
    if (!Installed()) Installed() = std::make_unique<DesktopHost>();
    return *Installed();
}
