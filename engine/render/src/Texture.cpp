// An RGBA image in memory that backends upload when its version changes.
#include "engine/render/Texture.h"

#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::string name)
    : width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      name_(std::move(name)),
      id_(nextTextureId++),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

void Texture::PaintWhenRead(std::function<void(Texture&)> paint) { paint_ = std::move(paint); }

void Texture::RunPaint() const {
    // Taken out first: the paint call reads and writes the pixels through this texture.
    auto paint = std::move(paint_);
    paint_ = nullptr;
    paint(const_cast<Texture&>(*this));
}

void Texture::Upload(const uint8_t* rgba) {
    paint_ = nullptr;
    std::memcpy(pixels_.data(), rgba, pixels_.size());
    MarkDirty();
}

void Texture::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    paint_ = nullptr;
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = r;
        pixels_[i + 1] = g;
        pixels_[i + 2] = b;
        pixels_[i + 3] = a;
    }
    MarkDirty();
}

uint8_t Texture::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    Realise();
    return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
}

}  // namespace engine
