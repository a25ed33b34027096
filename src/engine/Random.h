#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable random generator of the engine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : gen_(seed) {}
    void Seed(std::uint64_t seed) { gen_.seed(seed); }

    // Integer in [min, max); returns min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
