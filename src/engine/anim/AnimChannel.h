#pragma once

namespace engine {

// What a clip can drive on an object. Scale multiplies the object's own scale, offsets and
// rotation add to its own position and rotation, alpha goes to a setter the owner supplies.
enum class AnimChannel { Scale, OffsetX, OffsetY, Rotation, Alpha };

inline constexpr int kAnimChannelCount = static_cast<int>(AnimChannel::Alpha) + 1;

}  // namespace engine
