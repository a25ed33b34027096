#include "economy/WalletView.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace qb {
namespace {

constexpr std::array<const char*, 15> kSuffixes = {"",   "K",  "M",  "B",  "T",  "Qa", "Qi", "Sx",
                                                   "Sp", "Oc", "No", "Dc", "Ud", "Dd", "Td"};

// A finite double as the shortest decimal that reads back as it: digits d0 d1 d2 … and the
// power of ten of d0, so 1500 is {"15", 3} and 0.04 is {"4", -2}.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal ShortestDecimal(double value) {
    std::array<char, 32> buffer{};  // "-d.ddddddddddddddddde+308" at most
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    const std::string text(buffer.data(), result.ptr);
    Decimal out;
    std::size_t i = 0;
    if (text[i] == '-') {
        out.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.')
            out.digits += text[i];
    out.exponent = std::atoi(text.c_str() + i + 1);
    return out;
}

// The decimal divided by 1000^`divisions`, in fixed point with `decimals` fraction digits,
// rounded to the nearest with halves away from zero.
std::string Fixed(const Decimal& d, int divisions, int decimals) {
    // Digits before the point once scaled; zero or less means the value is below 1.
    const int whole = d.exponent + 1 - 3 * divisions;
    std::string integer;
    std::string fraction;
    if (whole <= 0) {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-whole), '0') + d.digits;
    } else if (static_cast<std::size_t>(whole) >= d.digits.size()) {
        integer = d.digits + std::string(whole - d.digits.size(), '0');
    } else {
        integer = d.digits.substr(0, whole);
        fraction = d.digits.substr(whole);
    }
    fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');

    std::string kept = integer + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const std::size_t integerDigits = kept.size() - decimals;
    const std::size_t firstDigit = kept.find_first_not_of('0');
    // Leading zeros go, one stays before the point.
    kept.erase(0, std::min(firstDigit, integerDigits - 1));
    if (decimals > 0)
        kept.insert(kept.size() - decimals, ".");
    // No "-0": a loss that rounds away shows as none.
    const bool zero = firstDigit == std::string::npos;
    return d.negative && !zero ? "-" + kept : kept;
}

}  // namespace

std::string WalletView::GetString(double current) {
    if (!std::isfinite(current))
        return "Infinity";
    const Decimal decimal = ShortestDecimal(current);
    // Dividing by 1000 in decimal until below 1000 takes exponent / 3 steps; a binary quotient
    // would drift (1e45 would stop at 999.99…Td instead of 1.0e+45).
    const int divisions = current >= 1000 ? decimal.exponent / 3 : 0;
    if (divisions == 0)
        return Fixed(decimal, 0, 0);
    if (divisions < static_cast<int>(kSuffixes.size()))
        return Fixed(decimal, divisions, 1) + kSuffixes[divisions];
    return Fixed(decimal, divisions, 1) + "e+" + std::to_string(divisions * 3);
}

}  // namespace qb
