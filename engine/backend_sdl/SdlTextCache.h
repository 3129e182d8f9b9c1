// Renders the draw list's text with SDL2_ttf into cached textures, one per text block.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// A rendered block of text: every line of a text command laid out and aligned, in device
/// pixels. Owned by the cache; valid until the next Evict or Clear.
struct TextBlock {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

struct TextFonts {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

/// Text is UTF-8. `linePixels` is the height of one line box; glyphs are sized so that the
/// font's ascent plus descent fills it. Lines wider than `wrapWidth` (when above zero) wrap
/// at spaces; a single word wider than that stays whole. Blocks are cached by content,
/// colours, size, alignment and wrap width, and dropped once unused for a while (Evict).
/// Without the regular font nothing is drawn (logged once); without the bold one the
/// regular face stands in. Needs TTF_Init done by the caller; the renderer must outlive it.
class SdlTextCache {
  public:
    SdlTextCache(SDL_Renderer* renderer, const TextFonts& fonts = {});
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool HasFont() const { return !fontPath_[0].empty(); }

    /// The block for these lines, rendered now if not cached; null when there is nothing
    /// to draw or no font.
    const TextBlock* Get(const std::vector<TextLine>& lines, float linePixels, TextAlign align,
                         bool bold, float wrapWidth, uint64_t frame);
    void Evict(uint64_t frame, uint64_t maxAge);
    void Clear();

    size_t Size() const { return blocks_.size(); }
    uint64_t Renders() const { return renders_; }

  private:
    struct Entry {
        TextBlock block;
        uint64_t lastUsed = 0;
    };

    TTF_Font* Font(bool bold, int pointSize);
    TextBlock Render(const std::vector<TextLine>& lines, float linePixels, TextAlign align,
                     bool bold, float wrapWidth);

    SDL_Renderer* renderer_;
    std::filesystem::path fontPath_[2];  // regular, bold
    float heightPerPoint_[2] = {1.164f, 1.164f};
    std::map<int, TTF_Font*> fonts_;  // key: bold * 10000 + point size
    std::unordered_map<std::string, Entry> blocks_;
    uint64_t renders_ = 0;
};

}  // namespace engine
