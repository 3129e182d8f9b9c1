// A template of an ice cube or fruit piece: what a drop into the glass creates, a small body that falls and rests.
#include "game/Scripts/6_JuiceScene/PieceTemplate.h"

#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace sizzle {

using namespace engine;

GameObject& PieceTemplate::Make(Vec3 at, Transform* parent) const {
    auto& piece = GameObject::Create(name);
    piece.transform().SetPosition(at);
    if (parent) piece.transform().SetParent(parent, true);
    auto& sr = piece.AddComponent<SpriteRenderer>();
    sr.sprite = Resources::LoadSprite(sprite);
    sr.useCustomSize = true;
    sr.size = size;
    sr.sortingOrder = order;
    auto& box = piece.AddComponent<Collider>();
    box.size = size * 0.92f;
    piece.AddComponent<Rigidbody>();
    return piece;
}

}  // namespace sizzle
