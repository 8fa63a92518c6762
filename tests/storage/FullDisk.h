// A data folder that runs out of room: a small tmpfs mounted on it where the machine allows
// (as root), otherwise a limit on the size of files this process may write. Either way a save
// into it fails as on a full disk.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/storage/DurableIO.h"

namespace crease_test {

class FullDisk {
public:
    explicit FullDisk(const std::string& folder, std::size_t bytes = 256 * 1024) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        const std::string size = "size=" + std::to_string(bytes);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, size.c_str()) == 0;
        if (!mounted_) {
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &saved_);
        }
    }
    // Taking the room away after the old set was saved, all but one page of it (enough for a
    // small file and not for a big one) or all of it.
    void fill(bool leaveAPage = true) {
        if (mounted_) {
            int error = 0, count = 0;
            while (engine::durable::writeSynced(folder_ + "/filler" + std::to_string(count), std::string(4096, 'x'),
                                                error))
                ++count;
            std::filesystem::remove(folder_ + "/filler" + std::to_string(count));
            if (leaveAPage) std::filesystem::remove(folder_ + "/filler0");
        } else {
            rlimit limit = saved_;
            limit.rlim_cur = 64;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    }
    // The room given back.
    void makeRoom() {
        if (mounted_) {
            for (int count = 0; std::filesystem::exists(folder_ + "/filler" + std::to_string(count)) || count == 0;
                 ++count)
                std::filesystem::remove(folder_ + "/filler" + std::to_string(count));
        } else {
            ::setrlimit(RLIMIT_FSIZE, &saved_);
        }
    }
    ~FullDisk() {
        if (mounted_)
            ::umount(folder_.c_str());
        else
            ::setrlimit(RLIMIT_FSIZE, &saved_);
    }

private:
    std::string folder_;
    bool mounted_ = false;
    rlimit saved_{};
};

}  // namespace crease_test
