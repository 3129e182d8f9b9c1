// Dates as the daily reward stores them: the round-trip text "2026-12-30T09:15:00.0000000+01:00".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sizzle {

using WallTime = std::chrono::system_clock::time_point;

/// Formats `t` as local time with seven fraction digits and the zone offset (the "o"
/// round-trip format). `offsetMinutes` is the local zone's offset from UTC.
std::string FormatRoundTrip(WallTime t, int offsetMinutes);

/// Parses the round-trip format and its common shorter forms ("…Z", no fraction, fewer
/// fraction digits, no zone = UTC). Returns nothing for anything else, including
/// impossible dates (month 13, February 30), offsets beyond ±14:59, and moments outside
/// the years 1700..2200 in UTC (the clock cannot hold far beyond them). Whatever it accepts,
/// FormatRoundTrip at any offset up to ±14:59 turns into a text it accepts again.
std::optional<WallTime> ParseRoundTrip(std::string_view text);

/// The local zone's offset from UTC at `t`, in minutes.
int LocalOffsetMinutes(WallTime t);

}  // namespace sizzle
