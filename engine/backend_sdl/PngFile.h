// Writes screenshots as PNG files.
#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

/// Writes `width` x `height` RGBA rows (top row first) to `file`, creating its folder.
/// False, with a log line, when the image is empty or the file cannot be written.
bool WritePngFile(const std::filesystem::path& file, int width, int height, const uint8_t* rgba);

}  // namespace engine
