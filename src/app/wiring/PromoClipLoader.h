#pragma once

#include <memory>
#include <string>

#include "engine/ui/VideoClip.h"

namespace app {

// Reads a GIF from the streaming-assets folder and decodes it into a clip the promotion card
// can play. The widgets cannot see the GIF decoder (it belongs to the drawing mode), so the
// decoding happens here, where both are in reach.
class PromoClipLoader {
public:
    static constexpr const char* kOurGamesClip = "promo/our_games.gif";

    // nullptr (logged) when the file is missing, outside the folder or not a readable GIF.
    // `root` empty: the game's streaming-assets folder.
    static std::shared_ptr<const engine::VideoClip> Load(const std::string& relativePath,
                                                         const std::string& root = {});
};

}  // namespace app
