// Reads a PNG the game wrote back into RGBA pixels, for tests that look at pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace testing_support {

struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  ///< rows top first; empty when the file could not be read
};

/// The picture in `file` as RGBA.
inline Png LoadPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    if (stbi_uc* data = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 4)) {
        png.rgba.assign(data, data + static_cast<size_t>(png.width) * png.height * 4);
        stbi_image_free(data);
    }
    return png;
}

}  // namespace testing_support
