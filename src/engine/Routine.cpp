/*
 * Advances a coroutine one segment at a time. An awaitable records in the promise what to wait
 * for; Tick checks that, or ticks the nested child, and resumes the coroutine once the wait is
 * over. Each Routine owns its handle and destroys the coroutine frame with it.
 */
#include "engine/Routine.h"

#include "engine/RunContext.h"

namespace engine {

RoutineClock& RoutineClock::Current() {
    return RunContext::Current().Get<RoutineClock>();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

bool Routine::WaitOver(double now, unsigned long long frame) const {
    const auto& w = handle_.promise().wait;
    switch (w.kind) {
        case WaitState::Kind::None:
            return true;
        case WaitState::Kind::Seconds:
            // The small tolerance keeps rounding in the time sum from delaying a wait by a frame.
            return now >= w.resumeAt - 1e-9;
        case WaitState::Kind::Frames:
            return frame >= w.frame;
        case WaitState::Kind::Until:
            return w.until ? w.until() : true;
    }
    return true;
}

bool Routine::Tick(double now, unsigned long long frame) {
    if (Done())
        return true;
    auto& p = handle_.promise();
    if (p.child) {
        if (!p.child->Tick(now, frame))
            return false;
        p.child.reset();
    } else if (!WaitOver(now, frame)) {
        return false;
    }
    // Clear before resuming: the next co_await fills wait during resume(), and clearing later
    // would erase it.
    p.wait = {};
    RoutineClock::Current().now = now;
    RoutineClock::Current().frame = frame;
    handle_.resume();
    if (p.error)
        std::rethrow_exception(std::exchange(p.error, nullptr));
    if (handle_.done())
        return true;
    // A freshly awaited nested routine runs its first segment at once, as a call would.
    if (p.child)
        return Tick(now, frame);
    return false;
}

}  // namespace engine
