#pragma once

#include <chrono>
#include <memory>

namespace engine {

// The wall clock the game reads. The default follows the system clock; tests and the driver
// install a ManualClock to fix or advance "now".
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual TimePoint Now() const = 0;
};

class SystemClock final : public WallClock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until set or advanced. Optionally it also moves with engine time,
// so a game started with a fixed "now" still sees time pass.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(TimePoint start) : now_(start) {}
    TimePoint Now() const override { return now_; }
    void Set(TimePoint t) { now_ = t; }
    void Advance(std::chrono::system_clock::duration d) { now_ += d; }

private:
    TimePoint now_;
};

}  // namespace engine
