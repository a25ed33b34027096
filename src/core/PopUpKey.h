#pragma once

namespace qb {

// Keys of the popups opened by key; each value equals its name. The merge mode's own popups use
// keys of their own.
struct PopUpKey {
    static constexpr const char* MERGE_GAME = "MERGE_GAME";
};

}  // namespace qb
