// Keeps device copies of the engine's RGBA textures, re-uploading the ones that changed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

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
    /// second time in a row the same size is asked for (in this frame or the one before);
    /// null until then, or when the copy cannot be made. A size that changes every frame is
    /// never copied. A picture shown at several sizes keeps a copy for each (up to
    /// kMaxSizedCopies); a copy handed out for `frame` stays valid until the frame has been
    /// drawn, whatever else is asked meanwhile. Switches the render target while making it
    /// and leaves the renderer's target as it was; the clip rect of the target is reset, so
    /// call it before setting one.
    SDL_Texture* GetSized(const Texture& texture, int w, int h, uint64_t frame);
    /// True when `texture`'s sized copies have no pixel that lets anything through.
    bool SizedOpaque(const Texture& texture) const;
    /// True when `texture`, as it is now, has a sized copy of w x h that lets nothing
    /// through: drawing it at full alpha hides whatever was beneath.
    bool HasOpaqueSized(const Texture& texture, int w, int h) const;
    /// Releases textures, and scaled copies, not used in the last `maxAge` frames.
    void Evict(uint64_t frame, uint64_t maxAge);
    void Clear();

    size_t Size() const { return entries_.size(); }
    /// Scaled copies held, over every texture.
    size_t SizedCopies() const;

    /// The most scaled copies one picture keeps at once.
    static constexpr size_t kMaxSizedCopies = 4;
    /// Uploads done so far (new textures and re-uploads).
    uint64_t Uploads() const { return uploads_; }

  private:
    /// A copy of the picture scaled to w x h, as of `version`.
    struct Sized {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0, lastUsed = 0;
    };
    /// A size asked for without a copy yet, and the last frame it was asked in.
    struct Asked {
        int w = 0, h = 0;
        uint64_t frame = 0;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        std::vector<Sized> sized;
        std::vector<Asked> asked;
        bool opaque = false;  // as of opaqueVersion
        uint64_t opaqueVersion = 0;
    };
    /// Scales `base` into `copy` (w x h); false when it cannot.
    bool Scale(SDL_Texture* base, Sized& copy);
    /// A room for a new w x h copy in `e`: a free one, or the least recently used copy not
    /// drawn in `frame`; null when every copy is drawn in this frame.
    Sized* RoomFor(Entry& e, int w, int h, uint64_t frame);
    static void Release(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t uploads_ = 0;
};

}  // namespace engine
