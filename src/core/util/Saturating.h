#pragma once

#include <limits>
#include <type_traits>
#include <utility>

namespace qb {

// Counters and balances that stop at their type's ends instead of wrapping: a coin total at the
// int limit stays there on the next reward rather than turning negative (and being saved so).
struct Saturating {
    template <class T>
    requires std::is_integral_v<T>
    static constexpr T Add(T a, T b) {
        T sum{};
        if (!__builtin_add_overflow(a, b, &sum))
            return sum;
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <class T>
    requires std::is_integral_v<T>
    static constexpr T Sub(T a, T b) {
        T difference{};
        if (!__builtin_sub_overflow(a, b, &difference))
            return difference;
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <class T>
    requires std::is_integral_v<T>
    static constexpr T Mul(T a, T b) {
        T product{};
        if (!__builtin_mul_overflow(a, b, &product))
            return product;
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }

    // A wide value brought into T's range.
    template <class T, class Wide>
    requires std::is_integral_v<T> && std::is_integral_v<Wide>
    static constexpr T Clamp(Wide v) {
        if (std::cmp_less(v, std::numeric_limits<T>::min()))
            return std::numeric_limits<T>::min();
        if (std::cmp_greater(v, std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return static_cast<T>(v);
    }
};

}  // namespace qb
