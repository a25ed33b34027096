#include "platform/HttpFetch.h"

#include <curl/curl.h>

#include <mutex>

namespace platform {
namespace {

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    body->append(data, size * count);
    // Refuse absurdly large answers rather than filling memory.
    return body->size() > kMaxHttpBody ? 0 : size * count;
}

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool IsHttpUrl(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

std::string RedactedUrl(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return url;
    const std::size_t hostStart = scheme + 3;
    // The authority ends at the first '/', '?' or '#' after the scheme.
    std::size_t authorityEnd = url.find_first_of("/?#", hostStart);
    if (authorityEnd == std::string::npos)
        authorityEnd = url.size();
    std::string out = url.substr(0, hostStart);
    const std::size_t at = url.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at != std::string::npos && at >= hostStart && at < authorityEnd) {
        out += "***@";
        out += url.substr(at + 1, authorityEnd - at - 1);
    } else {
        out += url.substr(hostStart, authorityEnd - hostStart);
    }
    const std::size_t queryStart = url.find_first_of("?#", authorityEnd);
    out += url.substr(authorityEnd,
                      (queryStart == std::string::npos ? url.size() : queryStart) - authorityEnd);
    if (queryStart != std::string::npos)
        out += url[queryStart] == '?' ? "?***" : "#***";
    return out;
}

HttpResult HttpGet(const std::string& url, long timeoutSeconds) {
    HttpResult result;
    if (!IsHttpUrl(url)) {
        result.error = "only http and https addresses are accepted";
        return result;
    }
    GlobalInitOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "curl could not start";
        return result;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

}  // namespace platform
