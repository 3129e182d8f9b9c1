// A coin label that shows the stored balance each time it comes into view.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// On a text label: each time its object becomes active (the panel holding it opens) the
/// label shows the stored "PlayerCoins" as a plain number, so coins earned or spent while
/// it was hidden are never shown stale. Every label that shows the balance in a panel
/// carries one. When the label goes out of view (its panel closes), the coins it may still
/// have been waiting to show count as landed: the other coin displays (the menu's coin bar,
/// see ShownBalance) show the stored balance.
class PlainBalanceLabel : public engine::Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sizzle
