#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;

// Runs every live tween and sequence; ticked once per frame by the engine, after routines.
//
// Animations tick in creation order. One created during another's callback starts on the next
// tick; killing anything during a callback is safe (ended runs are dropped after the pass).
// Animations placed in a sequence are driven by it and leave this list.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Tick(float deltaTime);
    // Ends the tweens bound to the object without callbacks (it is being destroyed).
    void KillTarget(const GameObject* target);
    // Ends every animation without callbacks (engine teardown).
    void KillAll();

    // Takes a tween made with Tween::Create and starts running it.
    TweenHandle Add(std::shared_ptr<Tween> tween);
    SequenceHandle NewSequence();

    // Generic value tweens; `target` (optional) ends the tween when that object is destroyed.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration, const GameObject* target = nullptr);
    TweenHandle To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                   float duration, const GameObject* target = nullptr);
    TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                   float duration, const GameObject* target = nullptr);

    // Top-level animations still running.
    std::size_t ActiveCount() const;
    bool IsTweening(const GameObject* target) const;

private:
    void Register(std::shared_ptr<TweenBase> animation);
    void Sweep();

    std::vector<std::shared_ptr<TweenBase>> running_;  // creation order
    bool ticking_ = false;
};

}  // namespace engine
