#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

// A routine is a coroutine that runs on engine time, a segment per frame:
//
//   Routine Blink(Image* img) {
//       co_await Wait::Seconds(0.5f);   // half a second of engine time
//       co_await Wait::NextFrame();
//       auto isReady = Wait::Until([&] { return ready; });
//       co_await isReady;                // (a named local: see the note below)
//       co_await OtherRoutine();        // runs the nested routine to its end
//   }
//
// Routines are started through RoutineScheduler (or Component::StartRoutine), which owns them.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the routine waits for before its next segment.
    struct WaitState {
        enum class Kind { None, Seconds, Frames, Until } kind = Kind::None;
        double resumeAt = 0;           // engine time, for Seconds
        unsigned long long frame = 0;  // frame number to resume at, for Frames
        std::function<bool()> until;   // for Until
    };

    struct promise_type {
        WaitState wait;
        std::unique_ptr<Routine> child;  // nested routine being awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the next segment if what it waits for has happened. Returns true once finished.
    // An exception thrown inside the routine propagates out of Tick.
    bool Tick(double now, unsigned long long frame);

    // co_await on a Routine runs it as a nested routine. Always suspends, so the awaited
    // temporary is moved into the parent (see the note on awaitables below).
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> parent) {
        parent.promise().child = std::make_unique<Routine>(std::move(*this));
    }
    void await_resume() const noexcept {}

private:
    bool WaitOver(double now, unsigned long long frame) const;
    Handle handle_{};
};

// The clock the awaitables read when they suspend; set by the scheduler while it ticks. It
// belongs to the run (engine::RunContext), so a new run's routines start from its own time.
struct RoutineClock {
    double now = 0;
    unsigned long long frame = 0;

    static RoutineClock& Current();
};

// A note on awaitables: GCC 12 destroys the temporaries of a co_await expression twice, so a
// temporary that owns something (a closure capturing a shared_ptr, a std::function) must not
// appear inside `co_await ...`. Wait::Until therefore only awaits as a named local:
//
//   auto loaded = Wait::Until([op] { return op->IsDone(); });
//   co_await loaded;
//
// (its await members are lvalue-only, so `co_await Wait::Until(...)` does not compile).
// Seconds and NextFrame own nothing and may be awaited as temporaries; an awaited Routine is
// always moved into its parent, which leaves only a moved-from temporary behind.
namespace Wait {

struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = {
            Routine::WaitState::Kind::Seconds, RoutineClock::Current().now + seconds, 0, {}};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = {
            Routine::WaitState::Kind::Frames, 0, RoutineClock::Current().frame + 1, {}};
    }
    void await_resume() const noexcept {}
};

struct Until {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    Until(const Until&) = delete;
    Until& operator=(const Until&) = delete;
    std::function<bool()> predicate;
    bool await_ready() & { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) & {
        h.promise().wait = {Routine::WaitState::Kind::Until, 0, 0, std::move(predicate)};
    }
    void await_resume() const& noexcept {}
};

}  // namespace Wait

}  // namespace engine
