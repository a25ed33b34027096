#pragma once

#include <stdexcept>
#include <string>

namespace qb {

// An encoded preferences value read as a type other than the one it was written as.
class PrefsTypeError : public std::runtime_error {
public:
    PrefsTypeError(const std::string& expected, const std::string& found)
        : std::runtime_error("stored value is a " + found + ", not a " + expected),
          expected_(expected),
          found_(found) {}
    const std::string& Expected() const { return expected_; }
    const std::string& Found() const { return found_; }

private:
    std::string expected_;
    std::string found_;
};

}  // namespace qb
