#pragma once

#include <vector>

namespace engine {

class Engine;
class LayoutController;

// Applies layout groups and fitters to the scene graph before raycasts and drawing.
//
// Only objects that carry a layout controller are visited, so a rebuild costs in proportion to
// the laid-out children, not to the whole scene. Controllers register while enabled.
class LayoutSystem {
public:
    // Measures every active controller (deepest first), then arranges (shallowest first).
    void Rebuild(Engine& engine);

    void Register(LayoutController* controller);
    void Unregister(LayoutController* controller);
    std::size_t ControllerCount() const { return controllers_.size(); }

private:
    struct Entry {
        LayoutController* controller;
        int depth;
        int order;
    };
    std::vector<LayoutController*> controllers_;
    std::vector<Entry> work_;  // reused between rebuilds
};

}  // namespace engine
