#pragma once

#include <functional>

#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app {

class Driver;

// Feeds a driver from a line stream: one JSON command per line in, exactly one JSON line per
// input line out, flushed at once so a controlling process never waits on a buffer.
class DriverLoop {
public:
    DriverLoop(Driver& driver, std::istream& in, std::ostream& out)
        : driver_(driver), in_(in), out_(out) {}

    // Until the quit command or the end of the input.
    // Reads until end of input, a quit command, or `stop` answering true (checked between
    // commands, so a signal that lands while a command runs still ends the session).
    void Run(const std::function<bool()>& stop = {});
    // Answers one line; returns false once the driver asked to quit.
    bool Answer(std::string_view line);

    static void Write(std::ostream& out, const nlohmann::json& reply);

private:
    Driver& driver_;
    std::istream& in_;
    std::ostream& out_;
};

}  // namespace app
