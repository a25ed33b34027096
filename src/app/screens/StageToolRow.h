#pragma once

#include <array>

#include "engine/Rect.h"

namespace app {

// The row of tools under the stage picture, left to right: the album, the room (from its
// cleared-level threshold on), the ink pill and the hint. Every part keeps a clear gap to the
// next, so the room button's badge and the inks' badges never touch a neighbour.
struct StageToolRow {
    static constexpr float kCentreY = 1455;
    static constexpr float kRoundSide = 120;
    static constexpr engine::Rect kAlbum{44, kCentreY - kRoundSide / 2, kRoundSide, kRoundSide};
    static constexpr engine::Rect kRoom{206, kCentreY - kRoundSide / 2, kRoundSide, kRoundSide};
    static constexpr engine::Rect kInks{368, kCentreY - 60, 360, 120};
    static constexpr engine::Rect kHint{772, kCentreY - 65, 264, 130};

    static constexpr std::array<engine::Rect, 4> Parts() { return {kAlbum, kRoom, kInks, kHint}; }
};

}  // namespace app
