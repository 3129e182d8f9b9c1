// The allowance of one vegetable button: how many vegetables it may still drop and the counter that shows it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

/// One record per vegetable button, at the same index as its template in `Veges`.
/// Scene data sets the numbers and the label; they start again on every visit.
struct VegesButtonData {
    /// Vegetables this button may still drop.
    int currentCount = 3;
    /// The button's allowance.
    int maxCount = 3;
    /// The button's counter, "{0}/{1}" with `currentCount` and `maxCount`.
    engine::Ref<engine::Text> counterText;
};

}  // namespace sizzle
