// A template of an ice cube or fruit piece: what a drop into the glass creates, a small body that falls and rests.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace sizzle {

/// One kind of piece the juice station drops into the glass. Make creates a copy: a
/// sprite from `sprite`, a box collider of `size` and a dynamic physics body, so the
/// piece falls and comes to rest on the glass's floor and walls.
struct PieceTemplate {
    std::string name;
    std::string sprite;
    engine::Vec2 size{0.5f, 0.5f};
    int order = 32;

    /// A new piece at world `at`, unrotated, made a child of `parent` (keeping `at`).
    engine::GameObject& Make(engine::Vec3 at, engine::Transform* parent) const;
};

}  // namespace sizzle
