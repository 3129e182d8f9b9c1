// Reading a file the game did not write itself, without letting a pipe, a device or a huge file stop it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// Settings files (ad simulator settings, remote switches, notification state) are a few
/// hundred bytes; a megabyte is far beyond any real one, yet small enough to read at start-up
/// without a pause or a large allocation.
inline constexpr size_t kSettingsFileMaxBytes = 1u << 20;

/// What ReadOutsideFile found.
struct OutsideFile {
    enum class Status {
        Read,     ///< `bytes` holds the whole file
        Missing,  ///< nothing at the path (or its folder is missing)
        Refused,  ///< something is there but is not read: `why` says what, in a few words
    };
    Status status = Status::Missing;
    std::string bytes;
    std::string why;
    /// Refused because something other than a regular file is there (a folder, a pipe, a
    /// device, a socket), not because of an error while looking.
    bool special = false;
};

/// Reads `file` only if it is a regular file of at most `maxBytes` bytes. Never blocks and
/// never follows a pipe, socket or device: the file is opened without waiting (O_NONBLOCK) and
/// checked again on the open descriptor (a swap between the check and the open is caught).
/// A folder, a pipe, a device, a file larger than `maxBytes` (or growing past it while read)
/// and an unreadable file are Refused. Logs nothing (the caller knows what the file was
/// for and what it falls back to) and never throws.
OutsideFile ReadOutsideFile(const std::filesystem::path& file, size_t maxBytes);

/// Looks at `file` as ReadOutsideFile does, without reading it or limiting its size: Read
/// (with no bytes) when a regular file is there, else Missing or Refused. For a file another
/// library opens itself, such as a database.
OutsideFile CheckOutsideFile(const std::filesystem::path& file);

}  // namespace engine
