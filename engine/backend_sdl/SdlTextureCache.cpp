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

SDL_Texture* SdlTextureCache::GetSized(const Texture& texture, int w, int h, uint64_t frame) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Texture* base = Get(texture, frame);
    if (!base) return nullptr;
    Entry& e = entries_[texture.Id()];
    if (e.sized && e.sizedW == w && e.sizedH == h && e.sizedVersion == e.version) return e.sized;
    if (e.askedW != w || e.askedH != h) {
        e.askedW = w;
        e.askedH = h;
        return nullptr;
    }
    // A picture repainted at the same size (a paint canvas) is scaled again into its copy.
    if (e.sized && (e.sizedW != w || e.sizedH != h)) {
        SDL_DestroyTexture(e.sized);
        e.sized = nullptr;
    }
    if (!e.sized) e.sized = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!e.sized) return nullptr;
    // The copy is the very stretch a direct draw makes, done once: the same renderer copy
    // of the same texture, only without blending.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, e.sized);
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(base, 255, 255, 255);
    SDL_SetTextureAlphaMod(base, 255);
    SDL_RenderCopy(renderer_, base, nullptr, nullptr);
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    e.sizedW = w;
    e.sizedH = h;
    e.sizedVersion = e.version;
    const auto& pixels = texture.Pixels();
    e.opaque = true;
    for (size_t i = 3; i < pixels.size() && e.opaque; i += 4) e.opaque = pixels[i] == 255;
    SDL_SetTextureBlendMode(e.sized, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return e.sized;
}

bool SdlTextureCache::SizedOpaque(const Texture& texture) const {
    auto it = entries_.find(texture.Id());
    return it != entries_.end() && it->second.opaque;
}

bool SdlTextureCache::HasOpaqueSized(const Texture& texture, int w, int h) const {
    auto it = entries_.find(texture.Id());
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    return e.sized && e.opaque && e.sizedW == w && e.sizedH == h && e.version == texture.Version() &&
           e.sizedVersion == e.version;
}

void SdlTextureCache::Release(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.sized) SDL_DestroyTexture(e.sized);
    e.texture = e.sized = nullptr;
}

void SdlTextureCache::Evict(uint64_t frame, uint64_t maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.lastUsed > maxAge) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::Clear() {
    for (auto& [id, e] : entries_) Release(e);
    entries_.clear();
}

}  // namespace engine
