// Keeps device copies of the engine's RGBA textures, re-uploading the ones that changed.
#include "engine/backend_sdl/SdlTextureCache.h"

#include <spdlog/spdlog.h>

namespace engine {

SDL_Texture* SdlTextureCache::Get(const Texture& texture, uint64_t frame) {
    Entry& e = entries_[texture.Id()];
    e.lastUsed = frame;
    if (e.version == texture.Version()) return e.texture;
    e.version = texture.Version();

    const int w = texture.Width(), h = texture.Height();
    if (texture.Pixels().size() != static_cast<size_t>(w) * h * 4) {
        spdlog::error("SdlTextureCache: texture '{}' holds {} bytes, not {}x{}x4; not drawn",
                      texture.Name(), texture.Pixels().size(), w, h);
        return nullptr;
    }
    if (e.texture) {
        int tw = 0, th = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
    }
    if (!e.texture) {
        e.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) {
            spdlog::error("SdlTextureCache: cannot make a {}x{} texture for '{}': {}", w, h,
                          texture.Name(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    if (SDL_UpdateTexture(e.texture, nullptr, texture.Pixels().data(), w * 4) != 0) {
        spdlog::error("SdlTextureCache: upload of '{}' failed: {}", texture.Name(), SDL_GetError());
        return nullptr;
    }
    ++uploads_;
    return e.texture;
}

void SdlTextureCache::Evict(uint64_t frame, uint64_t maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.lastUsed > maxAge) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::Clear() {
    for (auto& [id, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    entries_.clear();
}

}  // namespace engine
