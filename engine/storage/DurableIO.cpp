#include "engine/storage/DurableIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <condition_variable>
#include <mutex>

#include "engine/base/WorkerPool.h"
#include "engine/platform/RegularFile.h"

namespace engine::durable {

namespace {

// The open file with every byte written, or -1 with `error` set.
int writeOpen(const std::string& path, const std::string& bytes, int& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            ::close(fd);
            return -1;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return fd;
}

}  // namespace

bool writeSynced(const std::string& path, const std::string& bytes, int& error) {
    int fd = writeOpen(path, bytes, error);
    if (fd < 0) return false;
    if (::fsync(fd) != 0) {
        error = errno;
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

SyncGroup::~SyncGroup() {
    for (int fd : files_) ::close(fd);
    for (int fd : folders_) ::close(fd);
}

bool SyncGroup::write(const std::string& path, const std::string& bytes, int& error) {
    int fd = writeOpen(path, bytes, error);
    if (fd < 0) return false;
    files_.push_back(fd);
    return true;
}

bool SyncGroup::addFolder(const std::string& folder, int& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    folders_.push_back(fd);
    return true;
}

bool SyncGroup::sync(int& error) {
    // A file needs only its bytes and size (fdatasync): its name is its folder's to keep.
    struct Job {
        int fd;
        bool folder;
        int error = 0;
    };
    std::vector<Job> jobs;
    for (int fd : files_) jobs.push_back({fd, false});
    for (int fd : folders_) jobs.push_back({fd, true});
    files_.clear();
    folders_.clear();
    auto run = [](Job& job) {
        if ((job.folder ? ::fsync(job.fd) : ::fdatasync(job.fd)) != 0) job.error = errno;
        if (::close(job.fd) != 0 && !job.error) job.error = errno;
    };
#if defined(__EMSCRIPTEN__)
    for (Job& job : jobs) run(job);  // no threads in the page, and its files live in memory
#else
    // Threads kept from one save to the next (never stopped: the program may end while they
    // wait for work); this thread syncs the first descriptor itself.
    static WorkerPool* const helpers = new WorkerPool(12);
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t left = jobs.empty() ? 0 : jobs.size() - 1;
    for (std::size_t i = 1; i < jobs.size(); ++i)
        helpers->submit([&, i] {
            run(jobs[i]);
            // Told under the lock, so the waiter cannot return (and take these with it) first.
            std::lock_guard<std::mutex> lock(mutex);
            --left;
            finished.notify_one();
        });
    if (!jobs.empty()) run(jobs[0]);
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait(lock, [&] { return left == 0; });
#endif
    for (const Job& job : jobs)
        if (job.error) {
            error = job.error;
            return false;
        }
    return true;
}

std::optional<std::string> readWhole(const std::string& path) {
    std::string error;
    return readRegularFile(path, error);
}

std::string reasonFor(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EROFS: return "the folder is read-only";
        case EACCES:
        case EPERM: return "the folder may not be written";
        default: return std::strerror(error);
    }
}

}  // namespace engine::durable
