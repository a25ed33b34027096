#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"

namespace testkit {

// A driver session with the real binary (`--headless --driver --data-dir DIR`, then `extra`)
// over its standard input and output; its standard error goes to DIR/stderr.txt.
//
//   DriverSession game(dir.Path(), {"--ads", "init=never"});
//   game.Send({{"cmd", "step"}, {"frames", 60}});
class DriverSession {
public:
    explicit DriverSession(const std::filesystem::path& dataDir,
                           const std::vector<std::string>& extra = {});

    // One command, one reply. Every line on stdout must be a JSON reply with "ok" (a test
    // failure otherwise); no reply at all is a test failure and answers an empty object.
    nlohmann::json Send(const std::string& line);
    nlohmann::json Send(const char* line) { return Send(std::string(line)); }
    nlohmann::json Send(const nlohmann::json& command) { return Send(command.dump()); }
    // Sends and fails the test (non-fatally) unless the reply is ok.
    nlohmann::json SendOk(const nlohmann::json& command);

    // Steps single frames until `name` is active; the frames stepped, or -1 (and a test
    // failure) when it is not within `maxFrames`.
    int StepUntilActive(const std::string& name, int maxFrames);
    // The first object of that name (as `find` describes it), or null when there is none.
    nlohmann::json Find(const std::string& name);

    // The session's log lines (`log` from `since`).
    nlohmann::json LogLines(std::size_t since = 0);
    bool LogHas(const std::string& text, std::size_t since = 0);

    ChildProcess& Process() { return process_; }
    std::string Stderr() const;

private:
    std::filesystem::path stderr_;
    ChildProcess process_;
};

}  // namespace testkit
