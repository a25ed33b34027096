#pragma once

#include <functional>
#include <utility>

namespace engine {

// Keeps one subscription alive; destroying or disposing it unsubscribes. Safe to dispose
// twice, during a notification, or after the source is gone. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    ~Subscription() { Dispose(); }

    Subscription(Subscription&& other) noexcept : dispose_(std::exchange(other.dispose_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::exchange(other.dispose_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Dispose() {
        // Cleared before the call, so a re-entrant Dispose from inside it does nothing.
        if (auto dispose = std::exchange(dispose_, {}))
            dispose();
    }
    // Not yet disposed (the source may still have gone away on its own).
    bool IsActive() const { return static_cast<bool>(dispose_); }

private:
    std::function<void()> dispose_;
};

}  // namespace engine
