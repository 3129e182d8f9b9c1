// A material: named texture slots, shared by the renderers that draw with it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    std::string name;
    bool HasTexture(const std::string& slot) const { return slots_.count(slot) > 0; }
    TexturePtr GetTexture(const std::string& slot) const {
        auto it = slots_.find(slot);
        return it == slots_.end() ? nullptr : it->second;
    }
    void SetTexture(const std::string& slot, TexturePtr texture) { slots_[slot] = std::move(texture); }
    /// "_MainTex" is the slot a renderer draws.
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }

private:
    std::map<std::string, TexturePtr> slots_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
