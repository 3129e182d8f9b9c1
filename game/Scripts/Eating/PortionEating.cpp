// A bowl eaten a portion at a time: how far the streamer has got and how full the bowl looks.
#include "game/Scripts/Eating/PortionEating.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace sizzle {

float PortionEating::StepValue() const {
    if (malatangSteps.empty()) return 1;
    const int last = static_cast<int>(malatangSteps.size()) - 1;
    int index = malatangTriggerCount;
    if (index < 0 || index > last) {
        spdlog::warn("Malatang step {} is outside the {} portion sizes; using the nearest", index, last + 1);
        index = std::clamp(index, 0, last);
    }
    return malatangSteps[index];
}

void PortionEating::Hold() {
    MalatangIsDrag = true;
    malatangTriggerCount += 1;
    malatangValue = StepValue();
}

void PortionEating::Release() {
    malatangTriggerCount -= 1;
    malatangValue = StepValue();
    MalatangIsDrag = false;
}

bool PortionEating::Bite() {
    if (Finished() || malatangSteps.empty()) return false;
    // The bite shows the step the bowl had reached, then the count moves on.
    const int index = std::clamp(malatangTriggerCount, 0, static_cast<int>(malatangSteps.size()) - 1);
    malatangValue = malatangSteps[index];
    malatangTriggerCount += 1;
    MalatangIsDrag = false;
    return true;
}

}  // namespace sizzle
