// File utilities: where resources are found, the writable folder, whole-file reads, atomic
// writes, and the document helpers the game uses (read a plist by bare resource name or full
// path, write a dictionary to a full path).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/plist/PlistValue.h"

namespace engine {

class Files {
public:
    static Files& instance();

    // The folder bare names resolve in (the game's resources/); starts as the resources/ folder
    // of the source tree. Stored with a trailing separator.
    void setResourceRoot(std::string dir);
    const std::string& resourceRoot() const { return resourceRoot_; }

    // The per-user writable folder; created (with its parents) if missing. writablePath() ends
    // with a separator. Returns false (and logs) when the folder cannot be created.
    bool setWritablePath(std::string dir);
    const std::string& writablePath() const { return writablePath_; }

    // A full path is returned as it is; a bare name resolves inside the resource root.
    std::string fullPath(const std::string& nameOrPath) const;
    bool exists(const std::string& nameOrPath) const;

    // Reads and existence checks inside the writable folder see writes still staged in Saves.
    std::optional<std::string> readText(const std::string& nameOrPath) const;
    // Inside the writable folder: handed to Saves (staged while a batch is open, committed with
    // the rest of the batch). Elsewhere: temporary file in the same folder, write, flush, fsync,
    // rename; the temporary is removed on failure. Returns false (and logs) on failure, leaving
    // any old file intact.
    bool writeAtomic(const std::string& path, const std::string& bytes) const;
    // Renames, replacing any file at `to`. Returns false (and logs) on failure.
    bool moveFile(const std::string& from, const std::string& to) const;
    // Moves a damaged file out of the way as path + ".corrupt", or ".corrupt.2", ".corrupt.3"
    // and on when that is taken, so no earlier copy is ever overwritten. Returns the new path,
    // or "" (logged) when it cannot be moved.
    std::string keepAside(const std::string& path) const;

    // Read a property list whose root must be a dictionary (or an array). A missing or malformed
    // file logs one line and reads as empty; callers that must tell the difference use
    // readPlistFile directly.
    PlistDict readDictionary(const std::string& nameOrPath) const;
    PlistArray readArray(const std::string& nameOrPath) const;
    // `path` is used as given (a full path, normally inside the writable folder).
    bool writeDictionary(const PlistDict& dict, const std::string& path) const;

    // Tests stand in for a crash between writing the temporary file and renaming it: the hook
    // gets the temporary's path, and returning false abandons the write as a failure would.
    using BeforeRenameHook = std::function<bool(const std::string& tempPath)>;
    void setBeforeRenameHookForTesting(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

private:
    Files();

    std::string resourceRoot_;
    std::string writablePath_;
    BeforeRenameHook beforeRename_;
};

}  // namespace engine
