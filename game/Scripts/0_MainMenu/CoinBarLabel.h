// The menu's coin bar, kept in step with the balance the panels show.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// On the coin bar's text label: whenever a panel shows the player a new balance (a wheel
/// prize landing, a daily reward's coins, a purchase), the bar shows it too, as "$" and the
/// number. Balances shown before the bar's scene started are not the bar's business.
class CoinBarLabel : public engine::Behaviour {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    unsigned long seen_ = 0;
};

}  // namespace sizzle
