#include "engine/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(gen_);
}

float Random::Range(float min, float max) {
    if (max <= min)
        return min;
    // Draw from [0, 1] inclusive on a 24-bit grid so that max itself can come out.
    constexpr std::uint64_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint64_t> dist(0, kSteps);
    float t = static_cast<float>(dist(gen_)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

}  // namespace engine
