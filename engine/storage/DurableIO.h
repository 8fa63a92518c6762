// The few file operations a durable save is made of, on POSIX: write a whole file and sync it,
// sync a folder (so renames and new names in it survive a power cut), write several files and
// sync them with their folders in one go, read a whole file, and a short reason for a failed
// write that a player can understand.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::durable {

// Creates or truncates `path`, writes every byte and fsyncs it. On failure the file may be
// left partly written (callers write only to names of their own) and `error` holds errno.
bool writeSynced(const std::string& path, const std::string& bytes, int& error);
bool syncFolder(const std::string& folder);

// Writes that are made durable together: each file is written in full and left open, each
// folder opened, and `sync` then flushes them all at once (a file's bytes and size, a folder's
// names) and closes them. Syncs issued together cost about one: the file system commits them
// in one go, where one after another each waits for its own commit.
class SyncGroup {
public:
    SyncGroup() = default;
    SyncGroup(const SyncGroup&) = delete;
    SyncGroup& operator=(const SyncGroup&) = delete;
    ~SyncGroup();  // closes what was not synced

    // Creates or truncates `path` and writes every byte. False (with `error` set) on failure;
    // the file may then be left partly written (callers write only to names of their own).
    bool write(const std::string& path, const std::string& bytes, int& error);
    bool addFolder(const std::string& folder, int& error);
    // True when everything added is durable; `error` holds errno of the first that was not.
    bool sync(int& error);

private:
    std::vector<int> files_, folders_;
};
// A regular file whole (see RegularFile.h); nothing when it is missing or no regular file.
std::optional<std::string> readWhole(const std::string& path);
// "the disk is full", "the folder is read-only", ... for an errno value.
std::string reasonFor(int error);

}  // namespace engine::durable
