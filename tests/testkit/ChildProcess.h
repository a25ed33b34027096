#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testkit {

// A program started with pipes on its standard input and output, for end-to-end tests. Its
// standard error goes to a file so a failing test can show it. Every wait has a deadline, and
// a process still running when this object dies is killed.
class ChildProcess {
public:
    using Seconds = std::chrono::duration<double>;

    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& stderrFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool WriteLine(const std::string& line);
    void CloseInput();
    // Sends a signal to the program alone (not its group).
    void Signal(int signal);
    // The next line of standard output; nullopt at end of output or on timeout.
    std::optional<std::string> ReadLine(Seconds timeout = Seconds(20));
    // The exit code (128 + signal when killed by one); nullopt on timeout, after which it is
    // killed.
    std::optional<int> Wait(Seconds timeout = Seconds(20));

    // Runs a command line to its end and returns its exit code (-1 when it could not start).
    static int Run(const std::vector<std::string>& argv, const std::filesystem::path& outputFile,
                   Seconds timeout);

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffered_;
    std::optional<int> exitCode_;
};

}  // namespace testkit
