// The stored date text of the daily reward: formatting, parsing, and refusing what is not a date.
#include <gtest/gtest.h>

#include "game/Scripts/Utils/RoundTripDate.h"

using namespace sizzle;
using namespace std::chrono;

TEST(RoundTripDate, FormatsAndReadsBackTheSameInstantInAnyZone) {
    WallTime t = sys_days{2026y / 12 / 30} + 9h + 15min + 7s + 1234567ns / 100 * 100;
    for (int offset : {0, 60, -300, 330}) {
        std::string text = FormatRoundTrip(t, offset);
        auto back = ParseRoundTrip(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(duration_cast<microseconds>(*back - t).count(), 0) << text;
    }
    EXPECT_EQ(FormatRoundTrip(t, 60), "2026-12-30T10:15:07.0012345+01:00");
}

TEST(RoundTripDate, AcceptsShortFormsAndRefusesGarbage) {
    struct Case {
        const char* text;
        bool ok;
    };
    for (Case c : {Case{"2026-01-02T03:04:05Z", true}, Case{"2026-01-02T03:04:05.5+02:00", true},
                   Case{"2026-01-02T03:04:05", true}, Case{"2026-01-02 03:04:05", true}, Case{"", false},
                   Case{"None", false}, Case{"garbage", false}, Case{"2026-13-01T00:00:00Z", false},
                   Case{"2026-02-30T00:00:00Z", false}, Case{"2026-01-02T24:00:00Z", false},
                   Case{"2026-01-02T03:04:05.Z", false}, Case{"2026-01-02T03:04:05+2:00", false},
                   Case{"2026-01-02T03:04:05Zjunk", false}, Case{"0000-01-01T00:00:00Z", false},
                   Case{"1111-07-11T11:11:31", false}, Case{"2290-10-11T22:22:22", false}, Case{"2199-12-31T23:59:59Z", true}}) {
        EXPECT_EQ(ParseRoundTrip(c.text).has_value(), c.ok) << c.text;
    }
}

// At both ends of the accepted years a moment formatted at any offset reads back as the same
// moment, and a moment just outside them is refused however its text is written.
TEST(RoundTripDate, TheEdgesOfTheAcceptedYearsReadBackAtEveryOffset) {
    const WallTime first = sys_days{1700y / 1 / 1};
    const WallTime last = sys_days{2201y / 1 / 1} - 100ns;
    ASSERT_TRUE(ParseRoundTrip("1700-01-01T00:00:00Z"));
    ASSERT_TRUE(ParseRoundTrip("2200-12-31T23:59:59.9999999Z"));
    for (int offset = -(14 * 60 + 59); offset <= 14 * 60 + 59; ++offset) {
        for (WallTime t : {first, last}) {
            const std::string text = FormatRoundTrip(t, offset);
            const auto back = ParseRoundTrip(text);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(*back, t) << text;
        }
        EXPECT_FALSE(ParseRoundTrip(FormatRoundTrip(first - 1s, offset))) << FormatRoundTrip(first - 1s, offset);
        EXPECT_FALSE(ParseRoundTrip(FormatRoundTrip(last + 100ns, offset))) << FormatRoundTrip(last + 100ns, offset);
    }
    // Found by fuzzing: accepted, yet 1699-12-31 in UTC.
    EXPECT_FALSE(ParseRoundTrip("1700-01-01 02:05:53+07:05"));
    EXPECT_TRUE(ParseRoundTrip("1699-12-31T20:00:00-05:00"));
}
