#pragma once

#include <stdexcept>
#include <string>

namespace app {

// Thrown by a driver command handler for a request it cannot carry out (a missing field, an
// object that is not there). The driver turns it into {"ok":false,"error":"<cmd>: <what>"}.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace app
