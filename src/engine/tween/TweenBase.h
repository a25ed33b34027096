#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/LoopType.h"

namespace engine {

class GameObject;

// Timing shared by tweens and sequences: delay, loops, the playhead, callbacks and the end of a
// run. A top-level animation is advanced by the TweenManager; one inside a sequence is placed on
// the sequence's timeline and moved by it.
//
// Callbacks: OnStart when the delay is over (start values are read then), OnUpdate after each
// change, OnComplete when the last loop ends (or on Complete()), OnKill when a top-level run ends
// for any reason. Destroying the target ends the run without any callback, so nothing calls into
// a dead object.
class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    using Callback = std::function<void()>;

    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    void SetDelay(float seconds);
    // loops: number of passes, -1 for endless (not allowed inside a sequence).
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    void SetTarget(const GameObject* target) { target_ = target; }
    void SetOnStart(Callback fn) { onStart_ = Wrap(std::move(fn)); }
    void SetOnUpdate(Callback fn) { onUpdate_ = Wrap(std::move(fn)); }
    void SetOnComplete(Callback fn) { onComplete_ = Wrap(std::move(fn)); }
    void SetOnKill(Callback fn) { onKill_ = Wrap(std::move(fn)); }

    // Jumps to the end (reading start values first if the delay was still running), fires the
    // callbacks passed on the way and OnComplete. Endless loops end on the current forward pass.
    void Complete();
    // Stops here; with `complete`, behaves as Complete() first.
    void Kill(bool complete = false);

    // Still going to change (waiting in its delay counts).
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsKilled() const { return state_ == State::Killed; }
    bool IsNested() const { return nested_; }

    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    // One pass, without the delay.
    float Duration() const { return static_cast<float>(LoopDuration()); }
    // Delay plus every pass; infinity for endless loops.
    float FullDuration() const;
    // Time since the run began, delay included.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    const GameObject* Target() const { return target_; }

protected:
    TweenBase() = default;

    static constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();

    virtual double LoopDuration() const = 0;
    // Reads start values; called once, when the delay is over.
    virtual void CaptureStart() {}
    // Moves the playhead within one pass from `from` to `to` (seconds into the pass; `from` is
    // kBeforeStart when a pass begins afresh). Yoyo passes arrive here already mirrored.
    virtual void Render(double from, double to) = 0;
    // A Restart pass is about to begin: put everything back to its first state.
    virtual void RewindForRestart() {}
    // Shows the first state again (a restarting parent rewinds its children with it).
    virtual void ResetToStart() {}
    // Ends nested animations bound to a dying object.
    virtual void KillNestedTargets(const GameObject* /*target*/) {}

    bool Alive() const { return state_ == State::Active; }
    // Runs a user callback; exceptions are logged, never propagated into the frame loop.
    static void Invoke(std::shared_ptr<const Callback> fn, const char* what);
    void SetPlayhead(double p) { playhead_ = p; }

private:
    friend class TweenManager;
    friend class Sequence;
    enum class State { Active, Completed, Killed };

    static std::shared_ptr<const Callback> Wrap(Callback fn);
    // Top-level: adds engine time and renders.
    void Advance(double deltaTime);
    // Places the playhead `time` seconds after the run began (delay included). Nested
    // animations may be moved backwards by yoyo or restarting sequences.
    void GotoTime(double time);
    bool BeginIfNeeded();
    void SeekLocal(double local);
    void SeekTo(long long loop, double raw, bool end);
    void BeginLoop(long long loop);
    double Map(long long loop, double raw) const;
    void ReachEnd();
    // Back to before the first pass, without callbacks.
    void Rewind();
    void KillSilently();
    void ReleaseCallbacks();
    double Span() const;  // length on a parent's timeline

    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    const GameObject* target_ = nullptr;
    std::weak_ptr<TweenBase> parent_;
    bool nested_ = false;

    State state_ = State::Active;
    bool started_ = false;
    bool atEnd_ = false;
    double elapsed_ = 0.0;
    long long loop_ = 0;
    double playhead_ = kBeforeStart;

    std::shared_ptr<const Callback> onStart_, onUpdate_, onComplete_, onKill_;
};

}  // namespace engine
