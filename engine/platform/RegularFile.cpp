/*
 * Opens files for reading and turns away whatever is not a regular file. openRegularFile does the
 * check, and the stream and whole-file readers build on it, so they share its refusals and
 * wording. The caller owns the descriptor or stream it gets; on a failure the descriptor is closed
 * here.
 */
#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace engine {

int openRegularFile(const std::string& path, std::string& error) {
    // O_NONBLOCK keeps the open from waiting on a FIFO, O_NOCTTY keeps a terminal from becoming
    // the controlling one, and O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return -1;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the file that will be
    // read.
    if (::fstat(fd, &info) != 0) {
        error = std::string("cannot be opened (") + std::strerror(errno) + ")";
    } else if (S_ISDIR(info.st_mode)) {
        error = "is a folder, not a file";
    } else if (!S_ISREG(info.st_mode)) {
        error = "is not a regular file";
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

std::FILE* openRegularStream(const std::string& path, std::string& error) {
    const int fd = openRegularFile(path, error);
    if (fd < 0) return nullptr;
    // On success the stream owns the descriptor; on failure it is still ours to close.
    std::FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
        error = std::string("cannot be opened (") + std::strerror(errno) + ")";
        ::close(fd);
    }
    return stream;
}

std::optional<std::string> readRegularFile(const std::string& path, std::string& error, std::size_t most) {
    const int fd = openRegularFile(path, error);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string bytes;
    bool ok = ::fstat(fd, &info) == 0;
    // Refuses a large file before memory is set aside for it; the test in the loop catches one
    // that grows while being read.
    if (ok && static_cast<std::uint64_t>(info.st_size) > most) {
        ::close(fd);
        error = "larger than " + std::to_string(most) + " bytes";
        return std::nullopt;
    }
    // Read to its end, not to the size it had when opened: a file may still be changing.
    if (ok) bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    while (ok) {
        // A read into no space would return 0 and pass for the end of the file. The spare byte
        // avoids growing in the usual case: 100 bytes go into a buffer of 101, and the next read
        // finds the end.
        if (used == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        used += static_cast<std::size_t>(n);
        if (used > most) {
            ::close(fd);
            error = "larger than " + std::to_string(most) + " bytes";
            return std::nullopt;
        }
    }
    // The reason is taken before close, which may change errno.
    if (!ok) error = std::string("cannot be read (") + std::strerror(errno) + ")";
    ::close(fd);
    if (!ok) return std::nullopt;
    bytes.resize(used);
    return bytes;
}

}  // namespace engine
