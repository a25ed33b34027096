#pragma once

#include <string>

namespace platform {

// One display ad the immersive SDK placed in the game's scene.
struct ImmersiveDisplayAd {
    int Id = 0;
    std::string NetworkName;
};

}  // namespace platform
