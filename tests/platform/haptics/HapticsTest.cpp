// Checks that the haptics stand-in tells the two kinds of feedback apart.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/ScratchDir.h"
#include "platform/haptics/Haptics.h"

TEST(HapticsTest, CountsLightImpactsAndVibrationsApartAndLogsEach) {
    platform::Haptics haptics;
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) haptics.PlayLightImpact();
    haptics.Vibrate();
    EXPECT_EQ(haptics.LightImpactCount(), 3u);
    EXPECT_EQ(haptics.VibrateCount(), 1u);
    EXPECT_EQ(log.Count("Haptics: light impact", spdlog::level::debug), 3);
    EXPECT_EQ(log.Count("Haptics: vibrate", spdlog::level::debug), 1);
}
