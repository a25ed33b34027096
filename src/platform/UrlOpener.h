#pragma once

#include <string>
#include <vector>

namespace platform {

// Stand-in for the system's "open this address in the browser". It accepts only absolute http
// and https addresses; anything else (another scheme, no host, blanks or control characters)
// is refused with a logged error. Accepted addresses are recorded, not launched: a desktop or
// headless run never starts a browser. The address itself is not logged.
class UrlOpener {
public:
    // True when the address was accepted.
    bool Open(const std::string& url);
    static bool IsAllowed(const std::string& url);

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
