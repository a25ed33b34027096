#pragma once

#include <string>

namespace qb {

// One entry of the effect table: the name the game asks for and the clip file it plays
// (assets/sounds/<Sound>.wav).
struct SoundSet {
    std::string Name;
    std::string Sound;
};

}  // namespace qb
