#pragma once

#include <array>

#include "engine/Rect.h"

namespace app {

// The row of tools under the stage picture, left to right: the album, the room (from its
// cleared-level threshold on), the ink pill (from its level on) and the hint. The row is laid
// out over the parts it shows: the first keeps the left margin, the last the right one, and the
// ones between share the room left with equal gaps, so a part not yet shown leaves no hole.
// Every gap stays wide enough for the badges standing out of a button's corner.
struct StageToolRow {
    enum Part { Album, Room, Inks, Hint, kPartCount };

    static constexpr float kCentreY = 1455;
    static constexpr float kRoundSide = 120;
    static constexpr float kLeft = 44;
    static constexpr float kRight = 1036;
    static constexpr engine::Rect kAlbum{kLeft, kCentreY - kRoundSide / 2, kRoundSide, kRoundSide};
    static constexpr engine::Rect kRoom{206, kCentreY - kRoundSide / 2, kRoundSide, kRoundSide};
    static constexpr engine::Rect kInks{368, kCentreY - 60, 360, 120};
    static constexpr engine::Rect kHint{772, kCentreY - 65, 264, 130};

    using Shown = std::array<bool, kPartCount>;
    using Rects = std::array<engine::Rect, kPartCount>;

    // The row with every part on show.
    static constexpr Rects Parts() { return {kAlbum, kRoom, kInks, kHint}; }

    // Where each part goes when only the `shown` ones are on show. A hidden part keeps its
    // place of the full row (nothing sees it there); with a single part shown it keeps its own.
    static constexpr Rects Layout(const Shown& shown) {
        Rects rects = Parts();
        float widths = 0;
        int count = 0;
        for (int i = 0; i < kPartCount; ++i)
            if (shown[i]) {
                widths += rects[i].w;
                ++count;
            }
        if (count < 2)
            return rects;
        const float gap = (kRight - kLeft - widths) / static_cast<float>(count - 1);
        float x = kLeft;
        for (int i = 0; i < kPartCount; ++i)
            if (shown[i]) {
                rects[i].x = x;
                x += rects[i].w + gap;
            }
        return rects;
    }
};

}  // namespace app
