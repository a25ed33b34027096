#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Blocking HTTP(S) GET with libcurl (loaded on first use). Only http and https URLs are accepted.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// The largest answer (and the largest remote-config file) the game reads: 16 MiB.
inline constexpr std::size_t kMaxHttpBody = std::size_t{16} << 20;

HttpResult HttpGet(const std::string& url, long timeoutSeconds = 5);
bool IsHttpUrl(const std::string& text);
// The address as it may be logged: a user name and password before the host become "***@",
// and a query or fragment becomes "?***" (they carry keys and tokens). Text that is not an
// address of the form scheme://... is returned unchanged.
std::string RedactedUrl(const std::string& url);

}  // namespace platform
