// The phone's touch feedback: the light-impact preset and the plain device vibration.
#include "platform/haptics/Haptics.h"

#include <spdlog/spdlog.h>

namespace platform {

void Haptics::PlayLightImpact() {
    ++lightImpacts_;
    spdlog::debug("Haptics: light impact #{}", lightImpacts_);
}

void Haptics::Vibrate() {
    ++vibrations_;
    spdlog::debug("Haptics: vibrate #{}", vibrations_);
}

}  // namespace platform
