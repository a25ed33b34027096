#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// The state of one run of a game: the values that would otherwise live as process globals
// (registries, current services, tuning values, application-wide signals), each kept in a slot
// of its own type and made on first use. The runner owns the one context of a run (the tests
// one per test), so a second run in the same process starts from a clean one and nothing of the
// first outlives it. Slots are destroyed in the reverse order of their making.
//
// Main thread only, like the rest of the engine.
class RunContext {
public:
    RunContext() = default;
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // The run's T, made (value-initialised) on first use.
    template <class T>
    T& Get() {
        auto it = slots_.find(&kKey<T>);
        if (it != slots_.end())
            return static_cast<Slot<T>&>(*it->second).value;
        auto slot = std::make_unique<Slot<T>>();
        T& value = slot->value;
        order_.push_back(slot.get());
        slots_.emplace(&kKey<T>, std::move(slot));
        return value;
    }

    // Destroys every slot, last made first.
    void Clear();

    // The context of the run in progress: the innermost ScopedRunContext, else one that lives
    // for the process (code that runs outside any run, such as a tool).
    static RunContext& Current();

private:
    friend class ScopedRunContext;
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class T>
    struct Slot : SlotBase {
        T value{};
    };

    // A slot's key: the address of a variable of T's own. Slot types are often function-local
    // structs in an anonymous namespace, alike in name from file to file; typeid cannot tell
    // those apart under clang with libstdc++ (it compares their names), an address always can.
    template <class T>
    static constexpr char kKey = 0;

    std::unordered_map<const void*, std::unique_ptr<SlotBase>> slots_;
    std::vector<SlotBase*> order_;
};

// Makes a fresh context the current one for its lifetime, then puts the previous one back.
class ScopedRunContext {
public:
    ScopedRunContext();
    ~ScopedRunContext();
    ScopedRunContext(const ScopedRunContext&) = delete;
    ScopedRunContext& operator=(const ScopedRunContext&) = delete;

    RunContext& Context() { return context_; }

private:
    RunContext context_;
    RunContext* previous_ = nullptr;
};

}  // namespace engine
