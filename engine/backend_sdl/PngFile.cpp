// Writes screenshots as PNG files.
#include "engine/backend_sdl/PngFile.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/store/DataFile.h"

// Static, so another part of the program may carry its own copy of the writer.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePngFile(const std::filesystem::path& file, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        spdlog::error("WritePngFile: nothing to write to {} ({}x{})", file.string(), width, height);
        return false;
    }
    // Screenshots are taken mid-game: a light compression keeps the frame hitch short.
    stbi_write_png_compression_level = 2;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Encoded in memory and written as every file of the data folder is, so a crash never
    // leaves half a picture under a screenshot's name.
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, width, height, 4, rgba, width * 4)) {
        spdlog::error("WritePngFile: cannot encode {}", file.string());
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(file, bytes, error)) {
        spdlog::error("WritePngFile: cannot write {}: {}", file.string(), error);
        return false;
    }
    return true;
}

}  // namespace engine
