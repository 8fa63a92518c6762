// The few file operations a durable save is made of, on POSIX: write a whole file and sync it,
// sync a folder (so renames and new names in it survive a power cut), read a whole file, and a
// short reason for a failed write that a player can understand.
#pragma once

#include <optional>
#include <string>

namespace engine::durable {

// Creates or truncates `path`, writes every byte and fsyncs it. On failure the file may be
// left partly written (callers write only to names of their own) and `error` holds errno.
bool writeSynced(const std::string& path, const std::string& bytes, int& error);
bool syncFolder(const std::string& folder);
std::optional<std::string> readWhole(const std::string& path);
// "the disk is full", "the folder is read-only", ... for an errno value.
std::string reasonFor(int error);

}  // namespace engine::durable
