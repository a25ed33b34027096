#pragma once

namespace qb {

// Event names of the find mini-game.
struct FindGameEventKind {
    static constexpr const char* HUNT = "HUNT";
    static constexpr const char* MISS_TAP = "MISS_TAP";
};

}  // namespace qb
