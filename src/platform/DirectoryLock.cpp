#include "platform/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace platform {

DirectoryLock::DirectoryLock(const std::filesystem::path& dir) {
    const std::string file = (dir / kFileName).string();
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder the game may not write can still hold the lock file of the game that owns it.
    if (fd_ < 0)
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        engine::Log::Info("data directory: no lock file at " + file + " (" + std::strerror(errno) +
                          ")");
        return;
    }
    // flock: the lock belongs to this open file, so a second game in the same process is
    // refused as well as one in another process.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::HeldByOther : State::Unavailable;
    if (state_ == State::Unavailable)
        engine::Log::Info("data directory: cannot lock " + file + " (" + std::strerror(errno) +
                          ")");
    ::close(fd_);
    fd_ = -1;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace platform
