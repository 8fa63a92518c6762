/*
 * Opens the lock file, creating it when missing, and wraps a non-blocking exclusive flock on it in
 * an object whose destructor closes the descriptor and so gives the lock up.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::take(const std::string& folder, Outcome& outcome, std::string& error) {
    const int fd = ::open((folder + kFile).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        outcome = Outcome::Failed;
        error = std::strerror(errno);
        return nullptr;
    }
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is read here and on the next line before close, which could overwrite it.
        outcome = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    outcome = Outcome::Taken;
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace engine
