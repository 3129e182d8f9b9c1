// One bite mark on a dish: when it is shown, it bites a round piece out of the food's pictures.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// Sits on a hidden child of the bitten food, at the place of the bite. Showing the
/// mark (its object becoming active) erases a circle of `radius` (in the mark's own
/// units) from every sprite of the food around it: the food under the mark is gone.
/// The food's sprites are first replaced by private copies, so the shared pictures
/// (the station's buttons, the next round's dish) stay whole.
class BiteMark : public engine::Behaviour {
public:
    float radius = 1;

    void OnEnable() override;
    /// Erases the bite now (OnEnable calls it the first time the mark shows).
    void TakeBite();

private:
    bool bitten_ = false;
};

}  // namespace sizzle
