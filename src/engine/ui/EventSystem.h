#pragma once

namespace engine {

class Engine;

// Turns pointer input into UI events through raycasts. Ticked in the events phase of a frame.
class EventSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}
    void ProcessQueued();

private:
    Engine& engine_;
};

}  // namespace engine
