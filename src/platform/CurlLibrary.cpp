#include "platform/CurlLibrary.h"

#include <SDL2/SDL_loadso.h>

#include <mutex>

namespace platform {
namespace {

// The names the library goes by where the game runs, most likely first.
constexpr const char* kLibraryNames[] = {
#if defined(_WIN32)
    "libcurl.dll",
    "libcurl-x64.dll",
    "libcurl-4.dll",
#elif defined(__APPLE__)
    "libcurl.4.dylib",
    "libcurl.dylib",
#else
    "libcurl.so.4",
    "libcurl.so",
#endif
};

template <typename Fn>
bool Bind(void* object, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(SDL_LoadFunction(object, name));
    return out != nullptr;
}

struct Loaded {
    CurlLibrary library;
    std::string error;
    bool ok = false;
};

Loaded Load() {
    Loaded loaded;
    void* object = nullptr;
    for (const char* name : kLibraryNames)
        if ((object = SDL_LoadObject(name)) != nullptr)
            break;
    if (!object) {
        loaded.error = "libcurl is not installed";
        return loaded;
    }
    CurlLibrary& l = loaded.library;
    CURLcode (*globalInit)(long) = nullptr;
    if (!Bind(object, "curl_global_init", globalInit) ||
        !Bind(object, "curl_easy_init", l.easyInit) ||
        !Bind(object, "curl_easy_setopt", l.easySetopt) ||
        !Bind(object, "curl_easy_perform", l.easyPerform) ||
        !Bind(object, "curl_easy_getinfo", l.easyGetinfo) ||
        !Bind(object, "curl_easy_cleanup", l.easyCleanup) ||
        !Bind(object, "curl_easy_strerror", l.easyStrerror)) {
        loaded.error = "libcurl lacks a function the game uses";
        SDL_UnloadObject(object);
        return loaded;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.error = "libcurl could not start";
        return loaded;  // kept loaded: a library that failed to start is not unloaded midway
    }
    // Kept loaded for the rest of the run: handles and threads of it may outlive any caller.
    loaded.ok = true;
    return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

}  // namespace platform
