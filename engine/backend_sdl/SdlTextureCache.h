// Keeps device copies of the engine's RGBA textures, re-uploading the ones that changed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Device textures keyed by Texture::Id(). It never holds the engine's texture itself, so a
/// texture the game drops is released here once it has gone unused for a while (Evict).
/// The renderer must outlive the cache.
class SdlTextureCache {
  public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache() { Clear(); }
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The device copy of `texture`, uploaded first when it is new or its Version() moved
    /// on; null when the device refused it (logged once per version). `frame` marks it used.
    SDL_Texture* Get(const Texture& texture, uint64_t frame);
    /// `texture` as drawn w x h pixels at a time: a copy scaled once to that size (so a
    /// software renderer copies it 1:1 instead of stretching it every frame), made the
    /// second time in a row the same size is asked for; null until then, or when the copy
    /// cannot be made. A size that changes every frame is never copied. Switches the render
    /// target while making it and leaves the renderer's target as it was; the clip rect of
    /// the target is reset, so call it before setting one.
    SDL_Texture* GetSized(const Texture& texture, int w, int h, uint64_t frame);
    /// True when the sized copy of `texture` has no pixel that lets anything through.
    bool SizedOpaque(const Texture& texture) const;
    /// True when `texture`, as it is now, has a sized copy of w x h that lets nothing
    /// through: drawing it at full alpha hides whatever was beneath.
    bool HasOpaqueSized(const Texture& texture, int w, int h) const;
    /// Releases textures not used in the last `maxAge` frames.
    void Evict(uint64_t frame, uint64_t maxAge);
    void Clear();

    size_t Size() const { return entries_.size(); }
    /// Uploads done so far (new textures and re-uploads).
    uint64_t Uploads() const { return uploads_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        SDL_Texture* sized = nullptr;  // the scaled copy, sizedW x sizedH, of `sizedVersion`
        int sizedW = 0, sizedH = 0, askedW = 0, askedH = 0;
        uint64_t sizedVersion = 0;
        bool opaque = false;
    };
    static void Release(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t uploads_ = 0;
};

}  // namespace engine
