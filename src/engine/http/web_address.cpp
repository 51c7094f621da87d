/*
 * Decides whether a text is a web address by checking its bytes, then its scheme, then the start
 * of its host.
 */
#include "engine/http/web_address.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, 2> WEB_SCHEMES{"http://", "https://"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               // Only the text is lowered, so the prefix must already be lower case.
               return std::tolower(static_cast<unsigned char>(t)) == p;
           });
}

bool IsPrintable(char c) {
    auto u = static_cast<unsigned char>(c);
    return u > ' ' && u != 0x7f;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    if (!std::all_of(url.begin(), url.end(), IsPrintable)) return false;
    for (std::string_view scheme : WEB_SCHEMES) {
        if (!StartsWithNoCase(url, scheme)) continue;
        std::string_view rest = url.substr(scheme.size());
        std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        return !host.empty() && host.front() != ':' && host.front() != '@';
    }
    return false;
}

}  // namespace engine
