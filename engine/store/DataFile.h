// Writing a whole file of the data folder so that no crash or power cut leaves it damaged, and keeping a bad one aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/FileCalls.h"

namespace engine {

/// Replaces `file` with `bytes` the one way every file of the data folder is written: into
/// "<file>.tmp" beside it, its data flushed to the disk (fsync), renamed over `file`, then the
/// folder flushed. Whenever the power goes, `file` holds its old bytes or the new ones, never
/// a mix, nothing, or no file at all. True once the new bytes and their name are on the disk.
/// False with `error` set (a few words, no file name) when not: nothing was replaced unless
/// only the last flush of the folder failed, and the temporary file is removed. Logs nothing.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         FileCalls& calls = FileCalls::System());

/// Renames `file` (a damaged one) to "<file>.damaged-<UTC timestamp>", with "-2", "-3"... added
/// when that name is taken, so what it held is kept for a later look. The new path, or none
/// with `error` set. Logs nothing: the caller's one line says what the file was and names it.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string& error);

/// Writes a copy of `file` under the name KeepAside would give it, and leaves `file` as it
/// is: for a file still in use that holds something about to be dropped. The copy's path, or
/// none with `error` set.
std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine
