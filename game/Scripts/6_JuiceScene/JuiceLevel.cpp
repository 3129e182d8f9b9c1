// Keeps a glass's juice standing on the glass's floor whatever its fill height.
#include "game/Scripts/6_JuiceScene/JuiceLevel.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace sizzle {

void JuiceLevel::LateUpdate() {
    auto* sr = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sr || !sr->useCustomSize) return;
    // The picture is drawn about its centre, so the centre rides at half the height.
    transform().localPosition.y = floorY + sr->size.y / 2;
}

}  // namespace sizzle
