#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A failed SQLite call. Used only inside the stores: their public functions catch it, log it and
// fall back to a safe answer, so the game never sees a database exception.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    // The extended result code of the failed call.
    int Code() const { return code_; }
    // True when SQLite says the file is not a database or is damaged.
    bool IsCorruption() const;

private:
    int code_;
};

}  // namespace platform
