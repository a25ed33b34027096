/*
 * Checks an address and appends each accepted one to a list, in call order and with duplicates
 * kept. The checks run from single characters to the scheme to the host, and a refusal leaves the
 * list as it was.
 */
#include "platform/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Strings.h"

namespace platform {
namespace {

// `afterScheme` is the index just past the colon. "//host:80/a" yields the authority "host:80",
// while "//:80" is refused for having a port but no host.
bool HasHost(const std::string& url, std::size_t afterScheme) {
    if (url.compare(afterScheme, 2, "//") != 0)
        return false;
    const std::size_t hostStart = afterScheme + 2;
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string authority = url.substr(
        hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // Credentials in the address ("user@host") are refused: nothing the game opens needs them.
    return !authority.empty() && authority.find('@') == std::string::npos &&
           authority.front() != ':';
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    if (url.empty())
        return false;
    // Unsigned, because as a signed char a byte from 0x80 up would be negative and count as a
    // blank.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F)
            return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string scheme = engine::strings::Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https")
        return false;
    return HasHost(url, colon + 1);
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        engine::Log::Error("url opener: refused an address that is not an http or https link");
        return false;
    }
    opened_.push_back(url);
    engine::Log::Info("url opener: opened a web link");
    return true;
}

}  // namespace platform
