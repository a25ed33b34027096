#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qb::wallet_amount {

// The two amount types of the wallets differ only in what they can hold: every int is a usable
// amount and a sum saturates at the int range; a double must be finite (a NaN or infinite amount
// would poison the balance for good) and a sum saturates at the largest finite double.

inline bool IsUsable(int) {
    return true;
}
bool IsUsable(double amount);

template <class Amount>
struct Sum {
    Amount value;
    bool saturated;  // the true sum did not fit and `value` is the nearest that does
};

Sum<int> SaturatingAdd(int a, int b);
Sum<double> SaturatingAdd(double a, double b);

// One stored amount. Sets `note` to what was wrong when the stored value was changed to fit
// (an int beyond the range, a fraction) or refused (empty result).
template <class Amount>
std::optional<Amount> FromJson(const nlohmann::json& value, std::string& note);

template <>
std::optional<int> FromJson<int>(const nlohmann::json& value, std::string& note);
template <>
std::optional<double> FromJson<double>(const nlohmann::json& value, std::string& note);

// An amount as the log and the driver show it.
std::string Text(int amount);
std::string Text(double amount);

}  // namespace qb::wallet_amount
