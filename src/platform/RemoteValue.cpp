/*
 * Reads a config text as a double, a whole number or a boolean, throwing RemoteValueError when it
 * does not fit. LongValue goes through DoubleValue, so it takes the same spellings.
 */
#include "platform/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/Strings.h"

namespace platform {

double RemoteValue::DoubleValue() const {
    std::string t = engine::strings::Trim(text_);
    // Authors sometimes paste a typographic minus; read it as a sign.
    if (t.rfind("\xE2\x88\x92", 0) == 0)
        t = "-" + t.substr(3);
    if (t.empty())
        throw RemoteValueError("empty text is not a number");
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // The parse must reach the end of the text, so "12abc" is refused; the finite test refuses
    // "inf", "nan" and overflows such as "1e999".
    if (end != t.c_str() + t.size() || !std::isfinite(v))
        throw RemoteValueError("'" + text_ + "' is not a number");
    return v;
}

long long RemoteValue::LongValue() const {
    // Drops the fraction towards zero: "3.9" gives 3 and "-3.9" gives -3.
    const double v = std::trunc(DoubleValue());
    // Only a value inside long long's range converts (2^63 itself is just past it).
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        throw RemoteValueError("'" + text_ + "' is outside the range of whole numbers");
    return static_cast<long long>(v);
}

bool RemoteValue::BooleanValue() const {
    std::string t = engine::strings::Lower(engine::strings::Trim(text_));
    if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y")
        return true;
    // Empty text counts as false here, while the numeric readings throw on it.
    if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n" || t.empty())
        return false;
    throw RemoteValueError("'" + text_ + "' is not a boolean");
}

}  // namespace platform
