// Sprites and sound clips by resource path, made by the game's art catalogue on first use.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Resources are made once per path and shared. A picture is kept while something holds
/// it (a scene's renderers, a station's variant list) and made again when asked for after
/// everything let it go, so the pictures in memory are those of the scenes in play. Clips
/// are kept for the run. A path the catalogue does not know is logged once (per path) and
/// served as an empty sprite (null: nothing is drawn) or a silent clip.
class Resources {
public:
    using SpriteFactory = std::function<SpritePtr(const std::string& path)>;
    using ClipFactory = std::function<AudioClipPtr(const std::string& name)>;

    void SetSpriteFactory(SpriteFactory f) { spriteFactory_ = std::move(f); }
    void SetClipFactory(ClipFactory f) { clipFactory_ = std::move(f); }

    /// The sprite of `path`, or null when the catalogue has none.
    SpritePtr Sprite(const std::string& path);
    AudioClipPtr Clip(const std::string& name);
    bool HasSprite(const std::string& path);

    /// On the current engine.
    static SpritePtr LoadSprite(const std::string& path);
    static AudioClipPtr LoadClip(const std::string& name);
    /// Picture paths and clips made so far (a picture made again counts once).
    size_t MadeCount() const { return sprites_.size() + clips_.size(); }

private:
    SpriteFactory spriteFactory_;
    ClipFactory clipFactory_;
    std::unordered_map<std::string, SpritePtr::weak_type> sprites_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    std::unordered_set<std::string> missing_;
};

}  // namespace engine
