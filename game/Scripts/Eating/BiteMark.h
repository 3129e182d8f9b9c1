// One bite mark on a dish: when it is shown, it bites a round piece out of the food's pictures.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// Sits on a hidden child of the bitten food, at the place of the bite. When the bite
/// handler shows the mark it calls TakeBite, which erases a circle of `radius` (in the
/// mark's own units) from every sprite of the food around it: the food under the mark
/// is gone. The food's sprites are first replaced by private copies, so the shared
/// pictures (the station's buttons, the next round's dish) stay whole.
class BiteMark : public engine::Component {
public:
    float radius = 1;

    /// Erases the bite; a second call does nothing.
    void TakeBite();
    bool bitten() const { return bitten_; }

private:
    bool bitten_ = false;
};

}  // namespace sizzle
