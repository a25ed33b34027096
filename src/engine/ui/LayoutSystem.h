#pragma once

namespace engine {

class Engine;

// Applies layout groups and fitters to the scene graph before raycasts and drawing.
class LayoutSystem {
public:
    void Rebuild(Engine& engine);
};

}  // namespace engine
