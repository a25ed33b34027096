#pragma once

namespace engine {
class GameObject;
}

namespace qb {

// Places the stage screen keeps for the drawing extras: each is an empty, active object of
// the stage screen's canvas sized for its part (a button, the ink row, the popup layer).
struct StageSlots {
    engine::GameObject* roomButton = nullptr;
    engine::GameObject* albumButton = nullptr;
    engine::GameObject* levelListButton = nullptr;
    engine::GameObject* inkSelector = nullptr;
    // Full-screen layer above the screen for panels (skin reward, album, level grid).
    engine::GameObject* panels = nullptr;
    // The stage screen's root (the StageManager object).
    engine::GameObject* screen = nullptr;
};

}  // namespace qb
