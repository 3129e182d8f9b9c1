// Listens to the paint canvas on its own object and keeps the last coverage it reported.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Masking/Scripts/Masking.h"

namespace sizzle {

/// While enabled it is subscribed to the `Masking` on its object (logging "Enable"), and
/// each coverage report lands in `value`; disabling unsubscribes (logging "disable").
/// Without a Masking on the object it logs a warning and `value` stays as it is.
class MaskingHandler : public engine::Behaviour {
  public:
    /// The last coverage reported, −100 (all painted) .. +100 (all transparent). The
    /// pizza station sets it to 100 when a sauce is chosen.
    float value = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<Masking> masking_;
    AlphaChangeEvent::Handle subscription_ = 0;
};

}  // namespace sizzle
