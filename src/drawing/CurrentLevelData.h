#pragma once

namespace qb {

// A level position: 0-based Index, 1-based Level.
struct CurrentLevelData {
    int Index = 0;

    int Level() const { return Index + 1; }
    void NextLevel() { ++Index; }
    void SetLevel(int levelIndex) { Index = levelIndex; }
};

}  // namespace qb
