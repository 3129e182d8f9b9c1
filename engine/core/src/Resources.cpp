// Sprites and sound clips by resource path, made by the game's art catalogue on first use.
#include "engine/core/Resources.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace engine {

SpritePtr Resources::Sprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    SpritePtr s = spriteFactory_ ? spriteFactory_(path) : nullptr;
    // A missing picture stays empty (its renderer draws nothing), as a step whose variant
    // has no picture expects; the empty answer is kept so the path is logged only once.
    if (!s && missing_.insert(path).second) spdlog::warn("Missing sprite resource: {}", path);
    sprites_[path] = s;
    return s;
}

bool Resources::HasSprite(const std::string& path) {
    Sprite(path);
    return !missing_.count(path);
}

AudioClipPtr Resources::Clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClipPtr c = clipFactory_ ? clipFactory_(name) : nullptr;
    if (!c) {
        if (missing_.insert("clip:" + name).second) spdlog::warn("Missing sound clip: {}", name);
        auto silent = std::make_shared<AudioClip>();
        silent->name = name;
        silent->length = 0.1f;
        c = silent;
    }
    clips_[name] = c;
    return c;
}

SpritePtr Resources::LoadSprite(const std::string& path) { return Engine::Current().resources().Sprite(path); }
AudioClipPtr Resources::LoadClip(const std::string& name) { return Engine::Current().resources().Clip(name); }

}  // namespace engine
