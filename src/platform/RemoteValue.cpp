#include "platform/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

std::string Trimmed(const std::string& s) {
    auto begin =
        std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto end = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) {
                   return std::isspace(c);
               }).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

double RemoteValue::DoubleValue() const {
    std::string t = Trimmed(text_);
    // Authors sometimes paste a typographic minus; read it as a sign.
    if (t.rfind("\xE2\x88\x92", 0) == 0)
        t = "-" + t.substr(3);
    if (t.empty())
        throw RemoteValueError("empty text is not a number");
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v))
        throw RemoteValueError("'" + text_ + "' is not a number");
    return v;
}

long long RemoteValue::LongValue() const {
    return static_cast<long long>(std::trunc(DoubleValue()));
}

bool RemoteValue::BooleanValue() const {
    std::string t = Lower(Trimmed(text_));
    if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y")
        return true;
    if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n" || t.empty())
        return false;
    throw RemoteValueError("'" + text_ + "' is not a boolean");
}

}  // namespace platform
