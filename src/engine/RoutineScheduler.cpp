/*
 * Keeps waiting routines in a vector and ticks them once per frame. Start runs the first segment
 * at once and stores only a routine that has not finished. A State shared with the handles carries
 * the cancelled and finished flags, and Tick drops entries with either one set. The callback forms
 * wrap a function in a coroutine and go through Start.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

// Parameters are taken by value so that they live in the coroutine frame; references could dangle
// by the time the wait ends.
Routine AfterRoutine(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

Routine NextFrameRoutine(std::function<void()> action) {
    co_await Wait::NextFrame();
    action();
}

// The first step runs inside Start, so a step that returns true at once never waits for a frame.
Routine EveryFrameRoutine(std::function<bool()> step) {
    while (!step())
        co_await Wait::NextFrame();
}

}  // namespace

// Only sets a flag: a routine that cancels itself runs on to its next co_await and is not resumed
// after that.
void RoutineHandle::Cancel() {
    if (state_)
        state_->cancelled = true;
}

bool RoutineHandle::IsRunning() const {
    return state_ && !state_->cancelled && !state_->finished;
}

void RoutineScheduler::SetClock(double now, unsigned long long frame) {
    now_ = now;
    frame_ = frame;
    RoutineClock::Current().now = now;
    RoutineClock::Current().frame = frame;
}

// Returns true when the routine is over. Catching here keeps one failing routine from stopping the
// others in the same Tick.
bool RoutineScheduler::RunSafely(Entry& entry, double now, unsigned long long frame) {
    try {
        return entry.routine.Tick(now, frame);
    } catch (const std::exception& e) {
        Log::Exception(e, "routine");
    } catch (...) {
        Log::Error("routine: unknown exception");
    }
    return true;  // a failed routine is finished
}

RoutineHandle RoutineScheduler::Start(Routine routine, GameObject* owner) {
    auto state = std::make_shared<RoutineHandle::State>();
    Entry entry{std::move(routine), owner, state};
    // The first segment's awaits read this clock, so it must be set before RunSafely. With now_ at
    // 2.0, After(0.5f) is due at 2.5.
    RoutineClock::Current().now = now_;
    RoutineClock::Current().frame = frame_;
    if (RunSafely(entry, now_, frame_)) {
        state->finished = true;
    } else {
        entries_.push_back(std::move(entry));
    }
    return RoutineHandle(state);
}

RoutineHandle RoutineScheduler::After(float seconds, std::function<void()> action,
                                      GameObject* owner) {
    return Start(AfterRoutine(seconds, std::move(action)), owner);
}

RoutineHandle RoutineScheduler::NextFrame(std::function<void()> action, GameObject* owner) {
    return Start(NextFrameRoutine(std::move(action)), owner);
}

RoutineHandle RoutineScheduler::EveryFrameUntil(std::function<bool()> step, GameObject* owner) {
    return Start(EveryFrameRoutine(std::move(step)), owner);
}

void RoutineScheduler::Tick(double now, unsigned long long frame) {
    SetClock(now, frame);
    // Routines started while ticking already ran their first segment; they wait for next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // A routine cancelled by an earlier one in this same pass is skipped, not given a last
        // segment.
        if (entries_[i].state->cancelled || entries_[i].state->finished)
            continue;
        // Moving the routine out keeps it valid if a callback starts routines (and grows the
        // vector) while it runs.
        Entry entry = std::move(entries_[i]);
        bool done = RunSafely(entry, now, frame);
        if (done)
            entry.state->finished = true;
        entries_[i] = std::move(entry);
    }
    // Erased after the loop, since erasing inside it would shift the indexes. This also destroys
    // the coroutine frames, so locals of a routine stopped through its handle live until here.
    std::erase_if(entries_, [](const Entry& e) { return e.state->cancelled || e.state->finished; });
}

void RoutineScheduler::CancelOwnedBy(const GameObject* owner) {
    for (auto& e : entries_)
        if (e.owner == owner)
            e.state->cancelled = true;
}

void RoutineScheduler::CancelAll() {
    for (auto& e : entries_)
        e.state->cancelled = true;
    entries_.clear();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& e) { return !e.state->cancelled && !e.state->finished; }));
}

}  // namespace engine
