#pragma once

namespace engine {

// The value of a signal that carries no data: Subject<Unit>.
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace engine
