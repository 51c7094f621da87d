#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Shows a web page outside the game. The system's browser by default; tests put in one that only remembers.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// Only ever given http and https addresses; answers whether the page could be shown.
    virtual bool Open(const std::string& url) = 0;
};

/// Puts in an opener and hands back the one it replaces; nullptr brings back the system's browser.
std::unique_ptr<LinkOpener> InstallLinkOpener(std::unique_ptr<LinkOpener> opener);

/// Opens an http or https address in the browser through the platform's own call, never a shell; anything else is
/// refused and logged. Answers whether the page was handed over.
bool OpenUrl(std::string_view url);

}  // namespace engine
