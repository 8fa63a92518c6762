/*
 * Finds, reads and replaces the game's files, with relative names looked up under a resource root.
 * Reads of text and checks for existence ask Saves first and then the disk, and writeAtomic
 * likewise hands over the paths that Saves holds. Other writes go to a temporary file that is
 * synced and then renamed over the old one, so a failure before the rename leaves the old content
 * in place. Failures are logged and come back as false or an empty value, and the plist calls
 * build on the same path rules.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/plist/PlistIO.h"
#include "engine/storage/DurableIO.h"
#include "engine/storage/Saves.h"

namespace engine {
namespace {

// An empty folder stays empty: adding a slash would turn relative names into paths from the file
// system's root.
std::string withSeparator(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}

// write may accept only part of the bytes, so the loop goes on from where it stopped: if 4096 of
// 10000 are taken, 5904 are left. A call interrupted by a signal is simply tried again. On false,
// errno still tells the caller why.
bool writeAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// After a rename the new directory entry is durable only once the folder itself is synced.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

Files::Files() : resourceRoot_(withSeparator(CREASE_RESOURCE_DIR)) {}

void Files::setResourceRoot(std::string dir) { resourceRoot_ = withSeparator(std::move(dir)); }

bool Files::setWritablePath(std::string dir) {
    writablePath_ = withSeparator(std::move(dir));
    // Saves must follow the same folder, and it is told even when creating the folder fails below.
    Saves::instance().setFolder(writablePath_);
    std::error_code ec;
    std::filesystem::create_directories(writablePath_, ec);
    if (ec || !std::filesystem::is_directory(writablePath_)) {
        logLine("files: cannot create the writable folder " + writablePath_ + ": " +
                (ec ? ec.message() : std::string("not a folder")));
        return false;
    }
    return true;
}

// With the root "/res/", "ui/a.png" becomes "/res/ui/a.png". Absolute paths and the empty name
// pass through unchanged.
std::string Files::fullPath(const std::string& nameOrPath) const {
    if (nameOrPath.empty() || nameOrPath.front() == '/') return nameOrPath;
    return resourceRoot_ + nameOrPath;
}

bool Files::exists(const std::string& nameOrPath) const {
    if (Saves::instance().staged(fullPath(nameOrPath))) return true;
    std::error_code ec;
    return std::filesystem::exists(fullPath(nameOrPath), ec);
}

std::optional<std::string> Files::readText(const std::string& nameOrPath) const {
    std::string path = fullPath(nameOrPath);
    // Staged content wins over the disk, so a reader sees what was written last even if the file
    // is still older.
    if (const std::string* staged = Saves::instance().staged(path)) return *staged;
    return durable::readWhole(path);
}

bool Files::writeAtomic(const std::string& path, const std::string& bytes) const {
    if (Saves::instance().holds(path)) return Saves::instance().write(path, bytes);
    std::string folder = folderOf(path);
    std::string name = path.substr(folder.size());
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // For "/w/a.plist" it is "/w/.a.plist.tmp-" and six characters that mkstemp fills in.
    std::string temp = folder + "." + name + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        logLine("files: cannot write " + path + ": cannot create a temporary file (" + std::strerror(errno) + ")");
        return false;
    }
    // Callers build the reason before this runs, so close and unlink cannot overwrite the errno it
    // reports.
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlink(temp.c_str());
        logLine("files: cannot write " + path + ": " + why + "; the old file is kept");
        return false;
    };
    // mkstemp makes the file private; documents are ordinary user files.
    ::fchmod(fd, 0644);
    if (!writeAll(fd, bytes)) return abandon(std::string("write failed (") + std::strerror(errno) + ")");
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    if (::fsync(fd) != 0) return abandon(std::string("fsync failed (") + std::strerror(errno) + ")");
    // The hook sees the complete temporary file and can stop the write by returning false; the
    // file is then deleted.
    if (beforeRename_ && !beforeRename_(temp)) return abandon("interrupted before the rename");
    // abandon is not used from here on, since it would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        logLine("files: cannot write " + path + ": close failed; the old file is kept");
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        logLine("files: cannot write " + path + ": rename failed (" + why + "); the old file is kept");
        return false;
    }
    syncFolder(folder);
    return true;
}

// rename replaces an existing file at the destination without asking, and fails between file
// systems.
bool Files::moveFile(const std::string& from, const std::string& to) const {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        logLine("files: cannot move " + from + " to " + to + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::string Files::keepAside(const std::string& path) const {
    std::string aside = path + ".corrupt";
    std::error_code ec;
    // Looks for a free name so that a copy kept earlier is not overwritten: first ".corrupt", then
    // ".corrupt.2", ".corrupt.3" and so on. An empty result means the move failed and the file is
    // still at its old path.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = path + ".corrupt." + std::to_string(n);
    return moveFile(path, aside) ? aside : std::string();
}

// An unreadable file, a root of another type and an empty dictionary all give an empty result;
// only the log tells them apart.
PlistDict Files::readDictionary(const std::string& nameOrPath) const {
    PlistReadResult read = readPlistFile(fullPath(nameOrPath));
    if (!read.ok) {
        logLine("files: " + read.error);
        return {};
    }
    if (!read.root.dict()) {
        logLine("files: " + fullPath(nameOrPath) + ": the root is not a dictionary");
        return {};
    }
    return std::move(*read.root.dict());
}

PlistArray Files::readArray(const std::string& nameOrPath) const {
    PlistReadResult read = readPlistFile(fullPath(nameOrPath));
    if (!read.ok) {
        logLine("files: " + read.error);
        return {};
    }
    if (!read.root.array()) {
        logLine("files: " + fullPath(nameOrPath) + ": the root is not an array");
        return {};
    }
    return std::move(*read.root.array());
}

// Unlike the readers, this passes the path on as given, without putting a relative one under the
// resource root.
bool Files::writeDictionary(const PlistDict& dict, const std::string& path) const {
    return writePlistFile(path, PlistValue(dict));
}

}  // namespace engine
