#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

// Plays small clips on its object by named state. Triggers lead to states (from any state, or
// only from a given one); the current state and the recent triggers are recorded so tests and
// tools can see them. Clips advance in Update with the engine's frame step.
//
// Clip channels are relative to the object's own values, read the first time a clip plays
// (Rebase() reads them again): scale multiplies, offsets and rotation add. When a clip is
// interrupted, the transform channels it drove go back to those base values; a clip that ran
// to its end leaves its end pose. Alpha goes to the
// setter given with SetAlphaSetter (objects have no alpha of their own).
//
// After a non-looping clip ends, the animator returns to the default state, if there is one.
class Animator : public Component {
public:
    static constexpr std::size_t kTriggerHistory = 16;

    // Adding a state with an existing name replaces its clip.
    void AddState(std::string name, AnimationClip clip);
    // `fromState` empty: the trigger works in every state.
    void AddTrigger(std::string trigger, std::string toState, std::string fromState = {});
    // Played at Start when nothing else was, and after a non-looping clip ends.
    void SetDefaultState(std::string name);
    void SetAlphaSetter(std::function<void(float)> setter) { alphaSetter_ = std::move(setter); }

    // Records the trigger, then moves to the state it leads to from the current one. A trigger
    // with no transition at all is logged as an error.
    void SetTrigger(std::string_view trigger);
    // Starts the state's clip from its beginning (also when it is the current state). An unknown
    // state is logged and changes nothing.
    bool Play(std::string_view state);
    // Re-reads the base values the clips are relative to.
    void Rebase();

    bool HasState(std::string_view name) const { return FindState(name) >= 0; }
    // Empty before anything played.
    const std::string& CurrentState() const;
    // Oldest first, at most kTriggerHistory.
    const std::deque<std::string>& LastTriggers() const { return lastTriggers_; }
    // Seconds into the current clip (wrapped for looping clips).
    float StateTime() const { return time_; }
    // A clip is running (a looping one always is).
    bool IsPlaying() const { return current_ >= 0 && !finished_; }

protected:
    void Start() override;
    void Update() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        std::string trigger;
        std::string to;
        std::string from;
    };

    int FindState(std::string_view name) const;
    void Advance(float deltaTime);
    void Finish(const AnimationClip& clip);
    void Apply(const AnimationClip& clip, float time);
    void RestoreBase(const AnimationClip& clip);
    void CaptureBaseIfNeeded();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
    std::deque<std::string> lastTriggers_;
    std::function<void(float)> alphaSetter_;

    int current_ = -1;
    float time_ = 0.0f;
    bool finished_ = false;
    bool alphaWarned_ = false;

    bool hasBase_ = false;
    Vec2 baseScale_{1, 1};
    Vec2 basePosition_{0, 0};
    float baseRotation_ = 0.0f;
};

}  // namespace engine
