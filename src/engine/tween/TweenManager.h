#pragma once

namespace engine {

class GameObject;

// Runs every live tween and sequence; ticked once per frame by the engine.
class TweenManager {
public:
    void Tick(float deltaTime);
    // Kills tweens bound to the object (it is being destroyed).
    void KillTarget(const GameObject* target);
    void KillAll();
};

}  // namespace engine
