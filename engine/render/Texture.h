// An RGBA image in memory that backends upload when its version changes.
#pragma once

#include <cstdint>
#include <functional>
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
    uint64_t Version() const {
        Realise();
        return version_;
    }

    std::vector<uint8_t>& Pixels() {
        Realise();
        return pixels_;
    }
    const std::vector<uint8_t>& Pixels() const {
        Realise();
        return pixels_;
    }
    void MarkDirty() { ++version_; }
    /// Leaves the pixels to `paint`, run once when they are first read (Pixels, Version,
    /// AlphaAt, Upload, Fill): a picture nothing shows is never painted, and its size is
    /// known at once. Until then the texture reads as the picture `paint` makes.
    void PaintWhenRead(std::function<void(Texture&)> paint);
    /// True once the pixels exist (painted, or never left to a paint call).
    bool Painted() const { return !paint_; }

    /// Replaces the whole image; `rgba` must hold width * height * 4 bytes.
    void Upload(const uint8_t* rgba);
    void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    /// Reads one pixel's alpha (0..255); 0 outside the image.
    uint8_t AlphaAt(int x, int y) const;

private:
    void Realise() const {
        if (paint_) RunPaint();
    }
    void RunPaint() const;

    int width_, height_;
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    mutable std::vector<uint8_t> pixels_;
    mutable std::function<void(Texture&)> paint_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
