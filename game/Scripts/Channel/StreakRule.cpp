// The day streak's one rule: days in a row with a finished stream, on the player's calendar.
#include "game/Scripts/Channel/StreakRule.h"

#include <algorithm>
#include <chrono>

namespace sizzle {

long LocalDay(WallTime t) {
    using namespace std::chrono;
    const auto local = t + minutes(LocalOffsetMinutes(t));
    return static_cast<long>(floor<days>(local).time_since_epoch().count());
}

StreakStep StreakAfterStream(int days, std::optional<WallTime> last, WallTime now) {
    const int kept = std::max(days, 1);
    if (!last) return {.days = 1, .last = now};
    const long today = LocalDay(now), lastDay = LocalDay(*last);
    if (today < lastDay) return {.days = kept, .last = *last, .clockWoundBack = true};
    if (today == lastDay) return {.days = kept, .last = std::max(now, *last)};
    if (today == lastDay + 1) return {.days = kept + 1, .last = now};
    return {.days = 1, .last = now};
}

}  // namespace sizzle
