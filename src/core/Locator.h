#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace qb {

// The service locator: a type maps to one shared instance, or to an implementation type of which
// every Resolve makes a fresh object. Entries live for the run (engine::RunContext); a later
// registration of the same type replaces the earlier one.
class Locator {
public:
    template <class T>
    static void Register(std::shared_ptr<T> instance) {
        Instances()[std::type_index(typeid(T))] = std::move(instance);
    }

    template <class TInterface, class TImplementation>
    static void Register() {
        static_assert(std::is_base_of_v<TInterface, TImplementation>,
                      "the implementation must derive from the interface");
        Types()[std::type_index(typeid(TInterface))] = [] {
            return std::any(std::shared_ptr<TInterface>(std::make_shared<TImplementation>()));
        };
    }

    // The registered instance, else a fresh object of the mapped type, else nullptr.
    template <class T>
    static std::shared_ptr<T> Resolve() {
        const std::type_index key(typeid(T));
        if (auto it = Instances().find(key); it != Instances().end())
            return Typed<T>(it->second);
        if (auto it = Types().find(key); it != Types().end())
            return Typed<T>(it->second());
        return nullptr;
    }

private:
    using Factory = std::function<std::any()>;
    static std::unordered_map<std::type_index, std::any>& Instances();
    static std::unordered_map<std::type_index, Factory>& Types();

    template <class T>
    static std::shared_ptr<T> Typed(const std::any& held) {
        const auto* ptr = std::any_cast<std::shared_ptr<T>>(&held);
        return ptr ? *ptr : nullptr;
    }
};

}  // namespace qb
