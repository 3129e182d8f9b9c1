// Keeps a label upright on a parent that turns (the prizes on a spinning wheel).
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// Each frame, after the parent has turned, turns its object back by the parent's
/// rotation, so the label moves round with the parent but always reads upright.
class KeepUpright : public engine::Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace sizzle
