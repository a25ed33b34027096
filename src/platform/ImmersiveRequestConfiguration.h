#pragma once

#include <string>
#include <vector>

namespace platform {

// What the game hands the immersive display-ad SDK before it serves: the devices that must only
// ever get test ads.
struct ImmersiveRequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

}  // namespace platform
