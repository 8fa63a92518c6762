// One program at a time plays on a data folder: the one holding the folder's lock, an advisory
// lock (flock) on ".lock" inside it. A second program there would tidy away the first one's
// save in progress at its start and then save over it. The lock goes with its process however
// that ends, killed included, so a crash never leaves the folder locked.
#pragma once

#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFile = ".lock";

    enum class Outcome { Taken, HeldElsewhere, Failed };
    // `folder` ends with a separator. The lock, held until it is destroyed, when Taken;
    // `error` says why when Failed (a folder that cannot be written has no lock to take).
    static std::unique_ptr<FolderLock> take(const std::string& folder, Outcome& outcome, std::string& error);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
