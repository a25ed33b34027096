#pragma once

#include <cstddef>
#include <utility>

#include "engine/Engine.h"

namespace qb {

// In-place shuffles on the engine's random generator, so a seeded run shuffles the same way.
class ShuffleExtensions {
public:
    // Fisher–Yates from the end; a list of fewer than two elements is left untouched (and draws
    // nothing, so the generator's sequence is not disturbed).
    template <class List>
    static void Shuffle(List& list) {
        const std::size_t count = std::size(list);
        if (count < 2)
            return;
        engine::Random& random = engine::Engine::Current().Rng();
        for (std::size_t n = count - 1; n >= 1; --n) {
            const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n) + 1));
            using std::swap;
            swap(list[n], list[k]);
        }
    }
};

}  // namespace qb
