#pragma once

#include <string>

namespace qb {

// Decimal text zero-filled to at least `digits` digits after the sign: Pad(12, 4) is "0012",
// Pad(-3, 4) is "-0003", Pad(1234, 3) is "1234".
struct DigitsFormat {
    static std::string Pad(long long value, int digits);
};

}  // namespace qb
