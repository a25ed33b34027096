/*
 * Formats a stroke's measurement as one line of text; floats go through Number because
 * std::to_string would give them six fixed decimals.
 */
#include "drawing/DrawResult.h"

#include <charconv>

namespace qb {
namespace {

std::string Number(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the string is built from the range it reports.
    return ec == std::errc{} ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace

std::string DrawResultToString(const DrawResult& r) {
    return "DrawResult instance: { TotalCount: " + std::to_string(r.TotalCount) +
           ", CorrectCount: " + std::to_string(r.CorrectCount) +
           ", Distance: " + Number(r.Distance) + ", RectWidth: " + Number(r.RectWidth) +
           ", RectHeight: " + Number(r.RectHeight) + " }";
}

}  // namespace qb
