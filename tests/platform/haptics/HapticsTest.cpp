// Checks that the haptics stand-in tells the two kinds of feedback apart.
#include <gtest/gtest.h>

#include "platform/analytics_TestSupport.h"
#include "platform/haptics/Haptics.h"

TEST(HapticsTest, CountsLightImpactsAndVibrationsApartAndLogsEach) {
    platform::Haptics haptics;
    analyticstest::LogCapture log;
    for (int i = 0; i < 3; ++i) haptics.PlayLightImpact();
    haptics.Vibrate();
    EXPECT_EQ(haptics.LightImpactCount(), 3u);
    EXPECT_EQ(haptics.VibrateCount(), 1u);
    EXPECT_EQ(log.Count("debug Haptics: light impact"), 3u);
    EXPECT_EQ(log.Count("debug Haptics: vibrate"), 1u);
}
