// Keeps device copies of the engine's RGBA textures, re-uploading the ones that changed.
#include "engine/backend_sdl/SdlTextureCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>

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
    // Whether the picture lets anything through, read once per version it is copied at.
    auto noteOpacity = [&] {
        if (e.opaqueVersion == e.version) return;
        const auto& pixels = texture.Pixels();
        e.opaque = true;
        for (size_t i = 3; i < pixels.size() && e.opaque; i += 4) e.opaque = pixels[i] == 255;
        e.opaqueVersion = e.version;
    };
    for (Sized& copy : e.sized) {
        if (copy.w != w || copy.h != h) continue;
        copy.lastUsed = frame;
        // A picture repainted at the same size (a paint canvas) is scaled again into its
        // copy; in one frame a picture has one version, so no earlier draw of this frame
        // sees it change.
        if (copy.version != e.version && !Scale(base, copy)) return nullptr;
        copy.version = e.version;
        noteOpacity();
        return copy.texture;
    }
    // Sizes not asked for since the frame before are forgotten: a sprite that grows every
    // frame leaves no trail.
    std::erase_if(e.asked, [frame](const Asked& a) { return a.frame + 1 < frame; });
    auto asked = std::find_if(e.asked.begin(), e.asked.end(), [&](const Asked& a) { return a.w == w && a.h == h; });
    if (asked == e.asked.end()) {
        e.asked.push_back({w, h, frame});
        return nullptr;
    }
    e.asked.erase(asked);
    Sized* room = RoomFor(e, w, h, frame);
    if (!room) return nullptr;
    room->lastUsed = frame;
    if (!Scale(base, *room)) return nullptr;
    room->version = e.version;
    noteOpacity();
    return room->texture;
}

SdlTextureCache::Sized* SdlTextureCache::RoomFor(Entry& e, int w, int h, uint64_t frame) {
    if (e.sized.size() < kMaxSizedCopies) {
        e.sized.push_back({});
    } else {
        // Never the copy of a command already placed in this frame: it is drawn after.
        auto oldest = e.sized.end();
        for (auto it = e.sized.begin(); it != e.sized.end(); ++it)
            if (it->lastUsed != frame && (oldest == e.sized.end() || it->lastUsed < oldest->lastUsed)) oldest = it;
        if (oldest == e.sized.end()) return nullptr;
        if (oldest->texture) SDL_DestroyTexture(oldest->texture);
        *oldest = {};
        std::rotate(oldest, oldest + 1, e.sized.end());
    }
    Sized& room = e.sized.back();
    room.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!room.texture) {
        e.sized.pop_back();
        return nullptr;
    }
    room.w = w;
    room.h = h;
    return &room;
}

bool SdlTextureCache::Scale(SDL_Texture* base, Sized& copy) {
    // The copy is the very stretch a direct draw makes, done once: the same renderer copy
    // of the same texture, only without blending.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, copy.texture) != 0) return false;
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(base, 255, 255, 255);
    SDL_SetTextureAlphaMod(base, 255);
    SDL_RenderCopy(renderer_, base, nullptr, nullptr);
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlTextureCache::SizedOpaque(const Texture& texture) const {
    auto it = entries_.find(texture.Id());
    return it != entries_.end() && it->second.opaque && it->second.opaqueVersion == it->second.version;
}

bool SdlTextureCache::HasOpaqueSized(const Texture& texture, int w, int h) const {
    auto it = entries_.find(texture.Id());
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    if (e.version != texture.Version() || !e.opaque || e.opaqueVersion != e.version) return false;
    return std::any_of(e.sized.begin(), e.sized.end(),
                       [&](const Sized& c) { return c.w == w && c.h == h && c.version == e.version; });
}

size_t SdlTextureCache::SizedCopies() const {
    size_t n = 0;
    for (const auto& [id, e] : entries_) n += e.sized.size();
    return n;
}

void SdlTextureCache::Release(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    for (Sized& copy : e.sized)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    e.texture = nullptr;
    e.sized.clear();
}

void SdlTextureCache::Evict(uint64_t frame, uint64_t maxAge) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.lastUsed > maxAge) {
            Release(it->second);
            it = entries_.erase(it);
            continue;
        }
        // A size the picture is no longer shown at lets its copy go.
        std::erase_if(it->second.sized, [&](Sized& copy) {
            if (frame - copy.lastUsed <= maxAge) return false;
            if (copy.texture) SDL_DestroyTexture(copy.texture);
            return true;
        });
        ++it;
    }
}

void SdlTextureCache::Clear() {
    for (auto& [id, e] : entries_) Release(e);
    entries_.clear();
}

}  // namespace engine
