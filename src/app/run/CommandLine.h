#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/run/AppOptions.h"

namespace app {

// The command line, read with CLI11. Bad values stop the program with a message and exit code 2
// before anything is built; --help stops it with the usage text and code 0.
class CommandLine {
public:
    static constexpr int kUsageError = 2;

    struct Result {
        AppOptions options;
        std::optional<int> exitCode;  // set: stop now with this code
        std::string message;          // the usage text (code 0) or the error (otherwise)
    };

    static Result Parse(int argc, const char* const* argv);
    // The arguments without the program name.
    static Result Parse(const std::vector<std::string>& args);
};

}  // namespace app
