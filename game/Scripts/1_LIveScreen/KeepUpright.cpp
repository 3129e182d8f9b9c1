// Keeps a label upright on a parent that turns (the prizes on a spinning wheel).
#include "game/Scripts/1_LIveScreen/KeepUpright.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace sizzle {

void KeepUpright::LateUpdate() {
    if (engine::GameObject* parent = gameObject().parent())
        transform().localRotation = -parent->transform().localRotation;
}

}  // namespace sizzle
