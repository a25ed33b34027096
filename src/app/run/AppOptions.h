#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Everything the command line decides. Options whose game features come later are kept here
// verbatim so those features can read them without touching the parser.
struct AppOptions {
    bool headless = false;
    bool driver = false;
    std::filesystem::path dataDir;  // empty: the platform default
    std::uint64_t seed = 0;
    std::string remoteConfig;                                  // a path or a URL; empty: no source
    std::string language;                                      // empty: the system language
    std::optional<std::chrono::system_clock::time_point> now;  // fixed start of the game clock
    std::string ads;                                           // ad stand-in options, verbatim
    std::optional<int> frames;                                 // run this many frames, then exit
    bool report = false;
    std::filesystem::path screenshot;  // written after the last of `frames`
    std::filesystem::path demoDir;
    bool fromNotification = false;
    int windowWidth = 540;
    int windowHeight = 960;
};

}  // namespace app
