// The oven as something a finger presses: it takes touches while the station awaits a tap on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace sizzle {

/// On the oven, with a box collider over its picture. The station reads the tap itself
/// each frame (PizzaMaking::Update); this only marks the oven as taking touches, and
/// the station enables it exactly while one of its oven taps is awaited, so that
/// nothing (the bot included) presses the oven while it bakes or stands aside.
class OvenTapArea : public engine::Behaviour {
public:
    bool HandlesPointer() const override { return true; }
};

}  // namespace sizzle
