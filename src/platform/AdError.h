#pragma once

#include <string>

namespace platform {

// A load or display failure reported by the mediation SDK.
struct AdError {
    int Code = 0;
    std::string Message;
};

}  // namespace platform
