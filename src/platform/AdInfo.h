#pragma once

#include <string>

namespace platform {

// What the mediation SDK tells about one ad: which unit, format and network served it, the
// placement it was shown for and what the impression paid (US dollars).
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "INTER", "REWARDED", "BANNER" or "MREC"
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;
};

}  // namespace platform
