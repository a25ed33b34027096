/*
 * Adds wallet amounts without leaving their range, and turns stored JSON into amounts and amounts
 * into text. Results that don't fit are pulled to the nearest limit and reported, through the flag
 * of a sum or the note of a stored value. A stored value that can't stand for an amount gives an
 * empty result, so the caller has to choose a fallback.
 */
#include "economy/WalletAmount.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace qb::wallet_amount {
namespace {

constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kIntMin = std::numeric_limits<int>::min();

// Takes 64 bits so the true value is still known when it is compared: 2147483648 comes back as
// 2147483647 with `clamped` set.
int ClampToInt(std::int64_t v, bool& clamped) {
    clamped = v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

bool IsUsable(double amount) {
    return std::isfinite(amount);
}

Sum<int> SaturatingAdd(int a, int b) {
    bool clamped = false;
    // Widening one operand makes the addition 64-bit, where two ints can't overflow; an int
    // addition would be undefined past the limit.
    const int sum = ClampToInt(static_cast<std::int64_t>(a) + b, clamped);
    return {sum, clamped};
}

// Both amounts must be finite; a NaN would fall through to the negative limit.
Sum<double> SaturatingAdd(double a, double b) {
    const double sum = a + b;
    if (std::isfinite(sum))
        return {sum, false};
    // Two finite amounts only overflow, they never make a NaN.
    return {sum > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest(),
            true};
}

template <>
std::optional<int> FromJson<int>(const nlohmann::json& value, std::string& note) {
    if (value.is_number_integer()) {
        // Unsigned values are compared as unsigned. Read as int64, one above the int64 range would
        // turn negative and clamp to the wrong end.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                note = value.dump() + " is beyond the largest balance; kept at " +
                       std::to_string(std::numeric_limits<int>::max());
                return std::numeric_limits<int>::max();
            }
            return static_cast<int>(v);
        }
        bool clamped = false;
        const int v = ClampToInt(value.get<std::int64_t>(), clamped);
        if (clamped)
            note = value.dump() + " is beyond the balance range; kept at " + std::to_string(v);
        return v;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d)) {
            note = "not a finite number";
            return std::nullopt;
        }
        // Fractions are cut toward zero, so 12.9 gives 12 and -12.9 gives -12. The limits are
        // tested before the cast, because casting a double outside the int range is undefined.
        const double whole = std::trunc(d);
        const int v = whole >= kIntMax   ? std::numeric_limits<int>::max()
                      : whole <= kIntMin ? std::numeric_limits<int>::min()
                                         : static_cast<int>(whole);
        if (whole != d)
            note = value.dump() + " is not a whole number; kept as " + std::to_string(v);
        else if (whole > kIntMax || whole < kIntMin)
            note = value.dump() + " is beyond the balance range; kept at " + std::to_string(v);
        return v;
    }
    note = value.dump() + " is not a number";
    return std::nullopt;
}

template <>
std::optional<double> FromJson<double>(const nlohmann::json& value, std::string& note) {
    if (!value.is_number()) {
        note = value.dump() + " is not a number";
        return std::nullopt;
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        note = "not a finite number";
        return std::nullopt;
    }
    return d;
}

std::string Text(int amount) {
    return std::to_string(amount);
}

std::string Text(double amount) {
    std::ostringstream out;
    // 17 significant digits are enough for a double to read back unchanged.
    out.precision(17);
    out << amount;
    return out.str();
}

}  // namespace qb::wallet_amount
