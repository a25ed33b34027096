#pragma once

#include <filesystem>

namespace platform {

// One game at a time owns a data folder: an exclusive lock on `<dir>/save.lock`, held while the
// object lives and released by the system when the process ends, however it ends.
class DirectoryLock {
public:
    enum class State {
        Held,         // this game owns the folder
        HeldByOther,  // another game (this process or another) owns it
        Unavailable,  // no lock file could be made (a read-only folder): nobody can own it
    };

    static constexpr const char* kFileName = "save.lock";

    explicit DirectoryLock(const std::filesystem::path& dir);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    State Current() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace platform
