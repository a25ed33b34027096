#pragma once

#include <cstdint>

namespace qb {

// The sound model's state. NotSelected until the merge mode has copied the switch once.
enum class SoundState : std::int32_t { NotSelected = 0, On = 1, Off = 2 };

}  // namespace qb
