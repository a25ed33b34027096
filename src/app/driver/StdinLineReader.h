#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace app {

// Reads lines from standard input on a thread so a real-time loop can take them between frames
// without blocking. It polls, so it can be stopped even while no input arrives.
class StdinLineReader {
public:
    StdinLineReader();
    ~StdinLineReader();
    StdinLineReader(const StdinLineReader&) = delete;
    StdinLineReader& operator=(const StdinLineReader&) = delete;

    // The next complete line, if one arrived.
    std::optional<std::string> Next();
    bool Closed() const { return closed_; }

private:
    void Read();
    void Push(std::string line);

    std::mutex mutex_;
    std::deque<std::string> lines_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> closed_{false};
    std::thread thread_;
};

}  // namespace app
