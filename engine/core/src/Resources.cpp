// Sprites and sound clips by resource path, made by the game's art catalogue on first use.
#include "engine/core/Resources.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"

namespace engine {

SpritePtr Resources::Sprite(const std::string& path) {
    // A missing picture stays empty (its renderer draws nothing), as a step whose variant
    // has no picture expects; the path is logged only once.
    if (missing_.count(path)) return nullptr;
    if (auto it = sprites_.find(path); it != sprites_.end())
        if (SpritePtr kept = it->second.lock()) return kept;
    SpritePtr s = spriteFactory_ ? spriteFactory_(path) : nullptr;
    if (!s) {
        missing_.insert(path);
        spdlog::warn("Missing sprite resource: {}", path);
        return nullptr;
    }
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
