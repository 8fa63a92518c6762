// A disk kept busy for a benchmark: a thread writes and syncs 4 MB at a time into a file of
// the given folder until the object goes, so that every other sync on that disk waits behind
// one of its own.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

class BusyDisk {
public:
    explicit BusyDisk(const std::filesystem::path& folder) : path_((folder / "busy-disk").string()) {
        thread_ = std::thread([this] {
            const std::string block(4 << 20, 'b');
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            while (fd >= 0 && !stop_)
                if (::pwrite(fd, block.data(), block.size(), 0) < 0 || ::fdatasync(fd) != 0) break;
            if (fd >= 0) ::close(fd);
            ::unlink(path_.c_str());
        });
    }
    ~BusyDisk() {
        stop_ = true;
        thread_.join();
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

private:
    std::string path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
