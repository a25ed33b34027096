#pragma once

namespace engine {

// How a looping tween or sequence starts its next pass: from the beginning again, or by playing
// the previous pass backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
