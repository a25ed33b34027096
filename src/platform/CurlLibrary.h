#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

// libcurl, loaded the first time the game fetches something over HTTP rather than linked:
// libcurl and the TLS, Kerberos, LDAP and SSH libraries it pulls in are a quarter of the time
// the game takes to start, and most runs never fetch anything.
struct CurlLibrary {
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;

    // The loaded and initialised library, or nullptr with `error` set when it is not installed
    // or lacks a function. Loaded once; later calls answer at once, from any thread.
    static const CurlLibrary* Get(std::string& error);
};

}  // namespace platform
