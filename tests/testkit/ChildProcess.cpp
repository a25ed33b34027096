/*
 * Starts a program in its own process group, exchanges lines with it over two pipes and collects
 * its exit status, killing the group when a deadline passes. The constructor forks and keeps the
 * parent's pipe ends; reading goes through a buffer that outlives each call, so a chunk holding
 * several lines also serves later reads. The first status collected is kept in exitCode_, which
 * later waits, signals and the destructor consult, because a process can be reaped just once. Run
 * is a separate one-shot path sharing the exec and status helpers.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace testkit {
namespace {

using Clock = std::chrono::steady_clock;

// The pointers borrow the strings' storage, so argv must outlive the result unchanged; execvp
// needs the closing null.
std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const auto& a : argv)
        out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

int DecodeStatus(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // Follows the shell convention: SIGKILL is 9, so a program killed by it reads as 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecChild(std::vector<char*>& argv, int in, int out, int err) {
    setpgid(0, 0);  // its own group, so a timeout can end everything it started
    // The descriptors passed in are close-on-exec but dup2's copies are not, so the program keeps
    // just the standard streams.
    if (in >= 0)
        dup2(in, STDIN_FILENO);
    if (out >= 0)
        dup2(out, STDOUT_FILENO);
    if (err >= 0)
        dup2(err, STDERR_FILENO);
    execvp(argv[0], argv.data());
    // Reached only when exec failed; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::filesystem::path& stderrFile) {
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Built before fork, since allocating in the child would not be async-signal-safe.
    auto args = ArgvPointers(argv);
    pid_ = fork();
    if (pid_ == 0)
        ExecChild(args, toChild[0], fromChild[1], err);
    if (pid_ > 0)
        setpgid(pid_, pid_);  // both sides set it: no window where a kill misses
    // If the parent kept the child's write end open, reading out_ would never reach end of output.
    close(toChild[0]);
    close(fromChild[1]);
    if (err >= 0)
        close(err);
    in_ = toChild[1];
    out_ = fromChild[0];
    signal(SIGPIPE, SIG_IGN);  // a child that died must fail a write, not kill the test
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !exitCode_) {
        // The negative pid addresses the whole group; waitpid then reaps the program so that no
        // zombie stays behind.
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    CloseInput();
    if (out_ >= 0)
        close(out_);
}

bool ChildProcess::WriteLine(const std::string& line) {
    const std::string data = line + "\n";
    std::size_t done = 0;
    // A pipe may accept only part of the data, so the loop continues from the first unsent byte.
    while (done < data.size()) {
        const ssize_t n = write(in_, data.data() + done, data.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void ChildProcess::CloseInput() {
    if (in_ >= 0)
        close(in_);
    in_ = -1;
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0 && !exitCode_)
        kill(pid_, signal);
}

std::optional<std::string> ChildProcess::ReadLine(Seconds timeout) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    while (true) {
        if (auto nl = buffered_.find('\n'); nl != std::string::npos) {
            std::string line = buffered_.substr(0, nl);
            buffered_.erase(0, nl + 1);
            return line;
        }
        // Cut to whole milliseconds for poll, so less than 1 ms left already counts as a timeout.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd fd{out_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        // At end of output, a last piece without a newline stays in buffered_ and is not returned.
        if (n <= 0)
            return std::nullopt;
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<int> ChildProcess::Wait(Seconds timeout) {
    if (exitCode_)
        return exitCode_;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = DecodeStatus(status);
            return exitCode_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    // This call answers nullopt, but a later Wait returns the status stored here, 137 after the
    // SIGKILL.
    exitCode_ = DecodeStatus(status);
    return std::nullopt;
}

int ChildProcess::Run(const std::vector<std::string>& argv, const std::filesystem::path& outputFile,
                      Seconds timeout) {
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    auto args = ArgvPointers(argv);
    const pid_t pid = fork();
    if (pid == 0)
        ExecChild(args, devNull, out, out);
    if (pid > 0)
        setpgid(pid, pid);
    if (devNull >= 0)
        close(devNull);
    if (out >= 0)
        close(out);
    if (pid < 0)
        return -1;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        // A timeout answers -1 just like a failed fork, while a program that exec could not start
        // gives 127.
        if (Clock::now() >= deadline) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return DecodeStatus(status);
}

}  // namespace testkit
