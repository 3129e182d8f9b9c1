// A coin label that shows the stored balance each time it comes into view.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// On a text label: each time its object becomes active (the panel holding it opens) the
/// label shows the stored "PlayerCoins" as a plain number, so coins earned or spent while
/// it was hidden are never shown stale.
class PlainBalanceLabel : public engine::Behaviour {
  public:
    void OnEnable() override;
};

}  // namespace sizzle
