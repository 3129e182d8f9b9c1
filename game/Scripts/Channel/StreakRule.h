// The day streak's one rule: days in a row with a finished stream, on the player's calendar.
#pragma once

#include <optional>

#include "game/Scripts/Utils/RoundTripDate.h"

namespace sizzle {

/// The local calendar day of `t` as a day count (days since 1970-01-01 in the local zone).
long LocalDay(WallTime t);

/// The streak after a stream finished at `now`.
struct StreakStep {
    int days = 1;
    /// The moment to keep as the streak's last stream day.
    WallTime last;
    /// The stored last day lies after `now` (the clock was wound back).
    bool clockWoundBack = false;
};

/// `days` is the stored streak, `last` the stored last stream moment (none when absent or
/// unreadable). No last day starts a streak of 1. A stream on the last day's calendar day
/// keeps the streak (at least 1); on the next day it grows by one; after a gap of a day or
/// more it starts again at 1. A last day later than `now` (a clock wound back) counts the
/// stream as made on that later day: the streak is kept and the later day stays the last
/// one, so winding a clock back and forth never breaks a streak nor grows it twice.
StreakStep StreakAfterStream(int days, std::optional<WallTime> last, WallTime now);

}  // namespace sizzle
