/*
 * Performs one blocking download and reports its outcome in an HttpResult. HttpGet checks the
 * address with IsHttpUrl, asks CurlLibrary for the curl functions, then runs a fresh handle whose
 * data arrives through Append. Failures return with ok still false and a text in error.
 * RedactedUrl is separate and only rewrites an address for logging.
 */
#include "platform/HttpFetch.h"

#include "platform/CurlLibrary.h"

namespace platform {
namespace {

// Returning fewer bytes than were handed over makes libcurl stop with a write error, so an
// oversized answer ends as a failure. The body can pass the limit by the last piece received.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    body->append(data, size * count);
    // Refuse absurdly large answers rather than filling memory.
    return body->size() > kMaxHttpBody ? 0 : size * count;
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
    std::string unavailable;
    const CurlLibrary* lib = CurlLibrary::Get(unavailable);
    if (!lib) {
        result.error = "no HTTP: " + unavailable;
        return result;
    }
    CURL* curl = lib->easyInit();
    if (!curl) {
        result.error = "curl could not start";
        return result;
    }
    lib->easySetopt(curl, CURLOPT_URL, url.c_str());
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsHttpUrl saw only the first address; this list is for those a redirect leads to.
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(curl, CURLOPT_MAXREDIRS, 3L);
    lib->easySetopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, Append);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &result.body);
    CURLcode code = lib->easyPerform(curl);
    // Read before the cleanup frees the handle; it stays 0 when no response arrived.
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    lib->easyCleanup(curl);
    if (code != CURLE_OK) {
        result.error = lib->easyStrerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

}  // namespace platform
