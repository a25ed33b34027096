/*
 * Reads standard input on a thread of its own and queues whole lines, so that Next can hand them
 * out without waiting for input. The mutex guards the queue, which both threads use.
 */
#include "app/driver/StdinLineReader.h"

#include <poll.h>
#include <unistd.h>

namespace app {
namespace {
constexpr int kPollMilliseconds = 50;
}

StdinLineReader::StdinLineReader() : thread_([this] { Read(); }) {}

StdinLineReader::~StdinLineReader() {
    // Set before the join, or the thread would not end. Read polls with a timeout, so it sees the
    // flag even when no input comes.
    stop_ = true;
    thread_.join();
}

std::optional<std::string> StdinLineReader::Next() {
    std::lock_guard lock(mutex_);
    if (lines_.empty())
        return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

void StdinLineReader::Push(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

void StdinLineReader::Read() {
    std::string pending;
    char buffer[4096];
    while (!stop_) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&fd, 1, kPollMilliseconds);
        if (ready <= 0)
            continue;
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            break;  // end of input (or an error, which ends it just the same)
        pending.append(buffer, static_cast<std::size_t>(n));
        // A read may hold several lines or part of one: "ab\ncd" queues "ab" and keeps "cd" for
        // the next read.
        for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            Push(pending.substr(0, nl));
            pending.erase(0, nl + 1);
        }
    }
    if (!pending.empty())
        Push(std::move(pending));
    // Set after the last Push, so whoever sees it set can still take every remaining line from the
    // queue.
    closed_ = true;
}

}  // namespace app
