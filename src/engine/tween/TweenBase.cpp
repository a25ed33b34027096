/*
 * Moves one run along its timeline. GotoTime takes off the delay, SeekLocal splits the rest into a
 * pass number and an offset, and SeekTo renders from the old playhead to the new one, finishing
 * the passes it crosses. Complete joins the same path at SeekTo. A render or callback can end the
 * run, so SeekTo asks Alive() again before it writes more state.
 */
#include "engine/tween/TweenBase.h"

#include <cmath>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// Engine time is a sum of float frame steps; a run that is this close to its end has ended.
constexpr double kEndTolerance = 1e-6;
// A pass much shorter than a frame would otherwise render hundreds of passes in one step.
constexpr long long kMaxPassesPerStep = 64;

}  // namespace

void TweenBase::SetDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Error("tween delay must be a finite number of seconds >= 0; using 0");
        seconds = 0.0f;
    }
    delay_ = seconds;
}

void TweenBase::SetLoops(int loops, LoopType type) {
    if (loops == 0 || loops < -1) {
        Log::Error("tween loops must be -1 (endless) or at least 1; using 1");
        loops = 1;
    }
    if (loops < 0 && nested_) {
        Log::Error("endless loops are not allowed inside a sequence; using 1");
        loops = 1;
    }
    loops_ = loops;
    loopType_ = type;
}

float TweenBase::FullDuration() const {
    if (loops_ < 0)
        return std::numeric_limits<float>::infinity();
    return delay_ + static_cast<float>(LoopDuration() * loops_);
}

// An endless run counts as one pass here, which keeps the length finite. A 0.5 s delay and three
// passes of 2 s give 6.5.
double TweenBase::Span() const {
    return delay_ + LoopDuration() * (loops_ < 1 ? 1 : loops_);
}

bool TweenBase::IsPlaying() const {
    if (state_ != State::Active)
        return false;
    if (!nested_)
        return true;
    if (atEnd_)
        return false;
    auto parent = parent_.lock();
    return parent && parent->IsPlaying();
}

// A nested run stays Active at its end, because its parent may still move it back; atEnd_ tells
// that it is done for now.
bool TweenBase::IsComplete() const {
    return state_ == State::Completed || (nested_ && atEnd_ && state_ != State::Killed);
}

std::shared_ptr<const TweenBase::Callback> TweenBase::Wrap(Callback fn) {
    if (!fn)
        return nullptr;
    return std::make_shared<const Callback>(std::move(fn));
}

void TweenBase::Invoke(std::shared_ptr<const Callback> fn, const char* what) {
    // `fn` is a copy: the callback may replace or release the tween's own pointer while it runs.
    if (!fn || !*fn)
        return;
    try {
        (*fn)();
    } catch (const std::exception& e) {
        Log::Exception(e, what);
    } catch (...) {
        Log::Error(std::string(what) + ": unknown exception");
    }
}

void TweenBase::ReleaseCallbacks() {
    // Handles may outlive the run; what the callbacks captured should not.
    onStart_.reset();
    onUpdate_.reset();
    onComplete_.reset();
    onKill_.reset();
}

void TweenBase::Advance(double deltaTime) {
    elapsed_ += deltaTime;
    GotoTime(elapsed_);
}

void TweenBase::GotoTime(double time) {
    if (!Alive())
        return;
    elapsed_ = time;
    const double local = time - delay_;
    if (local < 0.0) {
        // Only nested animations move backwards: back into the delay shows the start state.
        if (started_ && !(loop_ == 0 && playhead_ <= 0.0)) {
            // Reached only if something past the start was shown. On pass 0 with the playhead at 0
            // or kBeforeStart there is nothing to undo.
            loop_ = 0;
            Render(playhead_, 0.0);
            if (!Alive())
                return;
            playhead_ = 0.0;
            atEnd_ = false;
            Invoke(onUpdate_, "tween update");
        }
        return;
    }
    if (!BeginIfNeeded())
        return;
    SeekLocal(local);
}

bool TweenBase::BeginIfNeeded() {
    if (started_)
        return true;
    // Set before calling out, so an OnStart that calls Complete() does not start the run twice.
    // Rewind leaves it set, so a replay keeps the first start values.
    started_ = true;
    CaptureStart();
    Invoke(onStart_, "tween start");
    return Alive();
}

void TweenBase::SeekLocal(double local) {
    const double d = LoopDuration();
    // Too short to divide by, so the run goes straight to its end, even when it is endless.
    if (d <= kEndTolerance) {
        SeekTo(loops_ < 0 ? 0 : loops_ - 1, d, true);
        return;
    }
    if (loops_ >= 0 && local >= d * loops_ - kEndTolerance) {
        SeekTo(loops_ - 1, d, true);
        return;
    }
    // With passes of 2 s, a local time of 5 s gives pass 2 and an offset of 1 s.
    auto loop = static_cast<long long>(std::floor(local / d));
    double raw = local - static_cast<double>(loop) * d;
    // The division can round up to one pass too many; hold the last pass at its end instead.
    if (loops_ >= 0 && loop >= loops_) {
        loop = loops_ - 1;
        raw = d;
    }
    SeekTo(loop, raw, false);
}

// Odd yoyo passes are mirrored: 0.5 s into pass 1 of a 2 s loop gives 1.5.
double TweenBase::Map(long long loop, double raw) const {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    return backwards ? LoopDuration() - raw : raw;
}

// A Restart pass begins at kBeforeStart, so even a render to 0 crosses the start. A yoyo pass
// begins where the one before it stopped.
void TweenBase::BeginLoop(long long loop) {
    loop_ = loop;
    if (loopType_ == LoopType::Restart) {
        RewindForRestart();
        playhead_ = kBeforeStart;
    } else {
        playhead_ = Map(loop, 0.0);
    }
}

void TweenBase::SeekTo(long long loop, double raw, bool end) {
    const double d = LoopDuration();
    if (loop > loop_) {
        // Finish the current pass, then play the whole passes in between.
        Render(playhead_, Map(loop_, d));
        if (!Alive())
            return;
        long long next = loop_ + 1;
        // Going from pass 0 to pass 100, next moves from 1 to 36: passes 36 to 99 are rendered in
        // full and those before them are skipped.
        if (loop - next > kMaxPassesPerStep)
            next = loop - kMaxPassesPerStep;
        for (; next < loop; ++next) {
            BeginLoop(next);
            Render(playhead_, Map(next, d));
            if (!Alive())
                return;
        }
        BeginLoop(loop);
    } else if (loop < loop_) {
        // Going back keeps the later pass's playhead, so one render covers the whole move.
        loop_ = loop;
    }
    const double head = Map(loop, raw);
    Render(playhead_, head);
    if (!Alive())
        return;
    playhead_ = head;
    Invoke(onUpdate_, "tween update");
    if (!Alive())
        return;
    // Leaving the end clears the flag, so a nested run fires OnComplete once for each arrival, not
    // on each step spent there.
    if (!end) {
        atEnd_ = false;
    } else if (!atEnd_) {
        ReachEnd();
    }
}

void TweenBase::ReachEnd() {
    atEnd_ = true;
    if (nested_) {
        Invoke(onComplete_, "tween complete");
        return;
    }
    // Set before the callbacks, so a Kill() or Complete() made from inside them returns at once.
    state_ = State::Completed;
    Invoke(onComplete_, "tween complete");
    Invoke(onKill_, "tween kill");
    ReleaseCallbacks();
}

void TweenBase::Complete() {
    if (!Alive())
        return;
    if (nested_) {
        Log::Error("Complete() on an animation inside a sequence: complete the sequence instead");
        return;
    }
    if (!BeginIfNeeded())
        return;
    long long last = loops_ - 1;
    if (loops_ < 0) {
        // Endless: end on the current pass, or the next one if this one plays backwards.
        last = loop_;
        // If pass 3 is running backwards, the run goes on through pass 4, which plays forwards and
        // stops at the end value.
        if (loopType_ == LoopType::Yoyo && last % 2 == 1)
            ++last;
    }
    elapsed_ = delay_ + LoopDuration() * static_cast<double>(last + 1);
    SeekTo(last, LoopDuration(), true);
}

void TweenBase::Kill(bool complete) {
    if (!Alive())
        return;
    // Completing fires OnKill by itself. A nested run ignores `complete` and stops where it
    // stands.
    if (complete && !nested_) {
        Complete();
        return;
    }
    state_ = State::Killed;
    Invoke(onKill_, "tween kill");
    ReleaseCallbacks();
}

void TweenBase::Rewind() {
    // A run still in its delay has read no start values, so it has nothing to go back to.
    if (!Alive() || !started_)
        return;
    ResetToStart();
    loop_ = 0;
    playhead_ = kBeforeStart;
    atEnd_ = false;
}

void TweenBase::KillSilently() {
    if (!Alive())
        return;
    state_ = State::Killed;
    ReleaseCallbacks();
}

}  // namespace engine
