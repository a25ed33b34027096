#pragma once

#include <string>

namespace platform {

// Blocking HTTP(S) GET with libcurl. Only http and https URLs are accepted.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

HttpResult HttpGet(const std::string& url, long timeoutSeconds = 5);
bool IsHttpUrl(const std::string& text);

}  // namespace platform
