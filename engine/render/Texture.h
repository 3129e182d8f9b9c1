// An RGBA image in memory that backends upload when its version changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Pixels are 8-bit RGBA, row 0 at the top. Code that writes `pixels` directly calls
/// MarkDirty() once when done (not per pixel); a backend re-uploads a texture whose
/// version differs from the one it last uploaded.
class Texture {
public:
    Texture(int width, int height, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    /// Unique for the process; backends key their caches on it.
    uint64_t Id() const { return id_; }
    uint64_t Version() const { return version_; }

    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    void MarkDirty() { ++version_; }

    /// Replaces the whole image; `rgba` must hold width * height * 4 bytes.
    void Upload(const uint8_t* rgba);
    void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    /// Reads one pixel's alpha (0..255); 0 outside the image.
    uint8_t AlphaAt(int x, int y) const;

private:
    int width_, height_;
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
