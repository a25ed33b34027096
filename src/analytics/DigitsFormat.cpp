#include "analytics/DigitsFormat.h"

namespace qb {

std::string DigitsFormat::Pad(long long value, int digits) {
    const bool negative = value < 0;
    // Via unsigned, so the most negative value has a magnitude too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return negative ? "-" + text : text;
}

}  // namespace qb
