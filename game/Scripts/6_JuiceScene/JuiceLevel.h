// Keeps a glass's juice standing on the glass's floor whatever its fill height.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// On the juice sprite of a glass (drawn at a custom size). Each frame its object is
/// placed so that the bottom of the juice stays at `floorY` (local), so filling raises
/// the surface and drinking lowers it.
class JuiceLevel : public engine::Behaviour {
public:
    float floorY = 0;
    void LateUpdate() override;
};

}  // namespace sizzle
