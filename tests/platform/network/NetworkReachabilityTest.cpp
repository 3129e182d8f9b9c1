// Network reachability: the offline switch, offline periods on the queue's clock, bad periods.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/network/NetworkReachability.h"

using namespace platform;

namespace {

// Moves one queue clock through a table of times, setting the offline switch at each step and
// checking reachability.
TEST(NetworkReachabilityTest, OfflineSwitchAndPeriodsFollowTheQueueClock) {
    MainThreadQueue clock;
    NetworkReachability network(clock);
    engine::LogCapture log;
    network.AddOfflinePeriod({10, 20});
    network.AddOfflinePeriod({30, 25});
    EXPECT_EQ(log.Count("Offline period from 30 s to 25 s is empty", spdlog::level::warn), 1);

    struct Step {
        double now;
        bool switchedOff;
        bool reachable;
    };
    // A period includes its start and excludes its end: 10 is offline, 20 is online. Time 26 lies
    // between the ends of the reversed period, which has no effect. The switch cuts the network at
    // 27, outside any period.
    const Step steps[] = {{0, false, true},      {9.99, false, true}, {10, false, false},
                          {19.99, false, false}, {20, false, true},   {26, false, true},
                          {27, true, false},     {28, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        clock.Pump(s.now);
        network.SetOffline(s.switchedOff);
        EXPECT_EQ(network.IsReachable(), s.reachable);
    }
}

}  // namespace
