// Opening the files the game reads (its documents, its preferences, its resources) only when
// they are regular files. Each is opened without blocking and looked at before a byte is read,
// so a FIFO in a file's place (which would wait for a writer for ever), a device or a folder is
// refused at once, with a reason a log line can give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace engine {

// A read-only descriptor, or -1 with `error` set: "cannot be opened (reason)", "is a folder, not a
// file" or "is not a regular file".
int openRegularFile(const std::string& path, std::string& error);
// The same as a stdio stream (closed with fclose), or null.
std::FILE* openRegularStream(const std::string& path, std::string& error);
// The whole file, or nothing with `error` set: it cannot be opened as above, holds more than
// `most` bytes ("larger than N bytes") or cannot be read ("cannot be read (reason)").
std::optional<std::string> readRegularFile(const std::string& path, std::string& error, std::size_t most = SIZE_MAX);

}  // namespace engine
