// Renders the draw list's text with SDL2_ttf into cached textures, one per text block.
#include "engine/backend_sdl/SdlTextCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bounds for the point size worked out from a line height, applied alike in Get and Render.
constexpr int kMinPoints = 4;
constexpr int kMaxPoints = 400;
constexpr size_t kMaxFonts = 24;

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// One word with the spaces that follow it, in one colour.
struct Token {
    std::string text;
    SDL_Color color;
    int width = 0;     // with the trailing spaces
    int inkWidth = 0;  // without them
};

struct LaidLine {
    std::vector<Token> tokens;
    int width = 0;  // visible width: trailing spaces of the last token do not count
};

// Returns 0 when SDL_ttf cannot measure the string, so such a token takes no room in the layout.
int TextWidth(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

// Splits each run after its spaces: "big  red" gives "big  " and "red". Leading spaces become a
// token of their own with no ink. Tokens never span runs, so a line may also wrap where one run
// meets the next without a space.
std::vector<Token> Tokenise(TTF_Font* font, const TextLine& line) {
    std::vector<Token> tokens;
    for (const auto& run : line.runs) {
        const SDL_Color color = ToSdl(run.color);
        size_t i = 0;
        while (i < run.text.size()) {
            size_t end = run.text.find_first_of(' ', i);
            end = end == std::string::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
            if (end == std::string::npos) end = run.text.size();
            Token t{.text = run.text.substr(i, end - i), .color = color};
            const size_t ink = t.text.find_last_not_of(' ');
            t.width = TextWidth(font, t.text);
            t.inkWidth = ink == std::string::npos ? 0 : TextWidth(font, t.text.substr(0, ink + 1));
            tokens.push_back(std::move(t));
            i = end;
        }
    }
    return tokens;
}

// Greedy wrapping: a token moves to a new line when its ink would pass wrapWidth. A wrapWidth of 0
// or less turns wrapping off. Each input line yields at least one laid line, so blank lines keep
// their height.
std::vector<LaidLine> Layout(TTF_Font* font, const std::vector<TextLine>& lines, float wrapWidth) {
    std::vector<LaidLine> out;
    for (const auto& line : lines) {
        LaidLine current;
        int advance = 0;
        for (auto& token : Tokenise(font, line)) {
            // Trailing spaces may hang over the edge: after an advance of 56, a word with ink 48
            // and width 54 fits in 104 but wraps at 100. A word wider than the limit stays whole,
            // because a line without tokens is never broken.
            if (wrapWidth > 0 && !current.tokens.empty() && advance + token.inkWidth > wrapWidth) {
                out.push_back(std::move(current));
                current = {};
                advance = 0;
            }
            // Replaced for each token rather than summed, so spaces between words count while
            // those after the last word do not.
            current.width = advance + token.inkWidth;
            advance += token.width;
            current.tokens.push_back(std::move(token));
        }
        out.push_back(std::move(current));
    }
    return out;
}

// Whatever changes the rendered picture has to be part of this key, or Get would hand out a block
// drawn for other settings. Line height is kept to an eighth of a pixel and wrap width to a whole
// one, so 24.0 and 24.05 share a block.
std::string CacheKey(const std::vector<TextLine>& lines, int points, float linePixels,
                     TextAlign align, bool bold, float wrapWidth) {
    std::string key = std::to_string(points) + '/' + std::to_string(std::lround(linePixels * 8)) +
                      '/' + std::to_string(static_cast<int>(align)) + (bold ? "b/" : "r/") +
                      std::to_string(std::lround(wrapWidth)) + '/';
    for (const auto& line : lines) {
        for (const auto& run : line.runs) {
            const SDL_Color c = ToSdl(run.color);
            // Each run starts with a marker and its four colour bytes, and each line ends with
            // another marker, so the same words in other colours or broken into other lines get
            // their own block.
            key.append({'\x1f', static_cast<char>(c.r), static_cast<char>(c.g),
                        static_cast<char>(c.b), static_cast<char>(c.a)});
            key += run.text;
        }
        key += '\x1e';
    }
    return key;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const TextFonts& fonts) : renderer_(renderer) {
    std::error_code ec;
    if (std::filesystem::exists(fonts.regular, ec)) {
        fontPath_[0] = fonts.regular;
    } else {
        spdlog::warn("SdlTextCache: font {} not found; text is not drawn", fonts.regular.string());
        return;
    }
    if (std::filesystem::exists(fonts.bold, ec)) {
        fontPath_[1] = fonts.bold;
    } else {
        spdlog::info("SdlTextCache: bold font {} not found; using the regular face",
                     fonts.bold.string());
        fontPath_[1] = fontPath_[0];
    }
    // The face's own ratio of line height to point size turns a line height into a size.
    for (int b = 0; b < 2; ++b) {
        // Measured once at 100 points: a font height of 125 gives 1.25 pixels per point, so a
        // 30-pixel line later asks for 24 points. The floor of 0.5 keeps the divisor in Get and
        // Render well away from zero.
        if (TTF_Font* f = Font(b == 1, 100)) {
            heightPerPoint_[b] = std::max(0.5f, TTF_FontHeight(f) / 100.0f);
        }
    }
}

// Must run while the renderer and SDL_ttf are still up, since both textures and fonts are released
// here.
SdlTextCache::~SdlTextCache() {
    Clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(bool bold, int pointSize) {
    if (!HasFont()) return nullptr;
    // Bold sizes are offset by 10000, clear of the regular ones, which stay at 400 or below: 24
    // points is key 24 or 10024.
    const int key = (bold ? 10000 : 0) + pointSize;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        // Sizes come from animated scales too; keep the set small rather than track use.
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        // Closes fonts handed out earlier, so a font pointer must not be kept across another call
        // to Font. Finished blocks are unaffected: they are textures and no longer need their
        // font.
        fonts_.clear();
    }
    TTF_Font* font = TTF_OpenFont(fontPath_[bold ? 1 : 0].c_str(), pointSize);
    if (!font) {
        spdlog::error("SdlTextCache: cannot open {} at {} pt: {}", fontPath_[bold ? 1 : 0].string(),
                      pointSize, TTF_GetError());
        fontPath_[0].clear();  // one log line, then no more text rather than one per frame
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

// The returned block belongs to the cache: the caller must not destroy its texture, and the
// pointer holds until Evict or Clear removes the entry.
const TextBlock* SdlTextCache::Get(const std::vector<TextLine>& lines, float linePixels,
                                   TextAlign align, bool bold, float wrapWidth, uint64_t frame) {
    // Written as a negated comparison so that a NaN line height is turned away as well.
    if (!HasFont() || lines.empty() || !(linePixels >= 1)) return nullptr;
    const int points =
        std::clamp(static_cast<int>(std::lround(linePixels / heightPerPoint_[bold ? 1 : 0])),
                   kMinPoints, kMaxPoints);
    const std::string key = CacheKey(lines, points, linePixels, align, bold, wrapWidth);
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        // A failed render is stored too, with a null texture, so the same text is not rendered
        // again on each frame; Get returns null for it until the entry is evicted.
        it = blocks_.emplace(key, Entry{.block = Render(lines, linePixels, align, bold, wrapWidth)})
                 .first;
    }
    // Stamped on hits and new entries alike; Evict measures age from here.
    it->second.lastUsed = frame;
    return it->second.block.texture ? &it->second.block : nullptr;
}

// Lays the lines out, draws them onto one transparent surface and uploads that as a texture the
// caller owns. The point size must be worked out exactly as in Get, whose key is built from it. An
// empty block means there was no font, nothing visible or an SDL failure.
TextBlock SdlTextCache::Render(const std::vector<TextLine>& lines, float linePixels,
                               TextAlign align, bool bold, float wrapWidth) {
    const int points =
        std::clamp(static_cast<int>(std::lround(linePixels / heightPerPoint_[bold ? 1 : 0])),
                   kMinPoints, kMaxPoints);
    TTF_Font* font = Font(bold, points);
    if (!font) return {};
    ++renders_;
    const std::vector<LaidLine> laid = Layout(font, lines, wrapWidth);
    int width = 0;
    for (const auto& l : laid) width = std::max(width, l.width);
    const int fontHeight = TTF_FontHeight(font);
    // Lines start linePixels apart, but the last needs the font's full height: three lines at 30.5
    // with a font height of 38 give 61 + 38 = 99. Get rejects empty input, so there is at least
    // one laid line and size() - 1 cannot wrap.
    const int height = static_cast<int>(std::ceil((laid.size() - 1) * linePixels)) + fontHeight;
    if (width <= 0 || height <= 0) return {};

    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) {
        spdlog::error("SdlTextCache: no {}x{} surface for text: {}", width, height, SDL_GetError());
        return {};
    }
    SDL_FillRect(block, nullptr, 0);
    for (size_t li = 0; li < laid.size(); ++li) {
        const LaidLine& line = laid[li];
        // In a block 200 wide, a line of 120 starts at 0, 80 or 40 for left, right and centre.
        int x = align == TextAlign::Left    ? 0
                : align == TextAlign::Right ? width - line.width
                                            : (width - line.width) / 2;
        // Rounded from the line's index instead of adding rounded steps, so the error does not
        // build up: at 30.4 the lines start at 0, 30 and 61.
        const int y = static_cast<int>(std::lround(li * linePixels));
        // Neighbouring tokens of one colour are drawn as one string, so kerning and
        // ligatures inside a run survive the word split.
        for (size_t t = 0; t < line.tokens.size();) {
            std::string text = line.tokens[t].text;
            const SDL_Color color = line.tokens[t].color;
            int advance = line.tokens[t].width;
            size_t u = t + 1;
            for (; u < line.tokens.size(); ++u) {
                const SDL_Color c = line.tokens[u].color;
                if (c.r != color.r || c.g != color.g || c.b != color.b || c.a != color.a) break;
                text += line.tokens[u].text;
                // Sums the widths Layout used, so the next colour starts where the layout placed
                // it.
                advance += line.tokens[u].width;
            }
            // A string of spaces has nothing to draw, but x still moves past it below.
            if (text.find_first_not_of(' ') != std::string::npos) {
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color)) {
                    // Copy, not blend: blending onto the clear block would darken the glyph
                    // edges, and the texture is blended onto the frame later anyway.
                    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                    // The string may carry trailing spaces that the block's width leaves out; the
                    // blit clips what reaches past the edge.
                    SDL_Rect dst{x, y, s->w, s->h};
                    SDL_BlitSurface(s, nullptr, block, &dst);
                    SDL_FreeSurface(s);
                } else {
                    spdlog::warn("SdlTextCache: cannot render \"{}\": {}", text, TTF_GetError());
                }
            }
            x += advance;
            t = u;
        }
    }
    TextBlock out{.texture = SDL_CreateTextureFromSurface(renderer_, block),
                  .width = width,
                  .height = height};
    SDL_FreeSurface(block);
    if (!out.texture) {
        spdlog::error("SdlTextCache: cannot upload a {}x{} text block: {}", width, height,
                      SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    return out;
}

// Expects the same rising frame counter that Get is given; the subtraction is unsigned, so an
// older frame would look like a huge age. With maxAge 60, a block last used at frame 100 survives
// frame 160 and goes at 161.
void SdlTextCache::Evict(uint64_t frame, uint64_t maxAge) {
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame - it->second.lastUsed > maxAge) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

// Drops the blocks but keeps the open fonts, so text can be rendered again at once. Pointers
// returned by Get are invalid afterwards.
void SdlTextCache::Clear() {
    for (auto& [key, e] : blocks_) {
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
    }
    blocks_.clear();
}

}  // namespace engine
