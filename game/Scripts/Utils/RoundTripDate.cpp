// Dates as the daily reward stores them: the round-trip text "2026-12-30T09:15:00.0000000+01:00".
#include "game/Scripts/Utils/RoundTripDate.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace sizzle {

using namespace std::chrono;

namespace {

// The years a stored date may lie in, in UTC.
constexpr int kFirstYear = 1700;
constexpr int kLastYear = 2200;

bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

int LocalOffsetMinutes(WallTime t) {
    std::time_t tt = system_clock::to_time_t(t);
    std::tm local{}, utc{};
    localtime_r(&tt, &local);
    gmtime_r(&tt, &utc);
    // Difference of the two broken-down times, as if both were UTC.
    auto asDays = [](const std::tm& x) {
        return sys_days{year{x.tm_year + 1900} / (x.tm_mon + 1) / x.tm_mday}.time_since_epoch().count();
    };
    long diff = (asDays(local) - asDays(utc)) * 1440L + (local.tm_hour - utc.tm_hour) * 60L + (local.tm_min - utc.tm_min);
    return static_cast<int>(diff);
}

std::string FormatRoundTrip(WallTime t, int offsetMinutes) {
    auto local = t + minutes(offsetMinutes);
    auto day = floor<days>(local);
    year_month_day ymd{day};
    hh_mm_ss<nanoseconds> tod{duration_cast<nanoseconds>(local - day)};
    long ticks = static_cast<long>(tod.subseconds().count() / 100);  // 100 ns units
    int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%07ld%c%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(tod.hours().count()), static_cast<long>(tod.minutes().count()),
                  static_cast<long>(tod.seconds().count()), ticks, offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    return buf;
}

std::optional<WallTime> ParseRoundTrip(std::string_view s) {
    int y, mo, d, h, mi, se;
    if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != ' ') || !Digits(s, 11, 2, h) || s[13] != ':' ||
        !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, se))
        return std::nullopt;
    // The clock counts nanoseconds from 1970 in 64 bits (about ±292 years). The moment must
    // lie in the accepted years in UTC (checked below), so that the text formatted for it at
    // any offset reads back; a local year one beyond them is let through to that check.
    if (y < kFirstYear - 1 || y > kLastYear + 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return std::nullopt;
    size_t pos = 19;
    long ticks = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int n = 0;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            if (n < 7) ticks = ticks * 10 + (s[pos] - '0');
            ++n;
            ++pos;
        }
        if (n == 0) return std::nullopt;
        for (int i = n; i < 7; ++i) ticks *= 10;
    }
    int offset = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z' && pos + 1 == s.size()) {
            ++pos;
        } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && s[pos + 3] == ':') {
            int oh, om;
            if (!Digits(s, pos + 1, 2, oh) || !Digits(s, pos + 4, 2, om) || oh > 14 || om > 59) return std::nullopt;
            offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
            pos += 6;
        } else {
            return std::nullopt;
        }
    }
    if (pos != s.size()) return std::nullopt;
    auto local = sys_days{ymd} + hours(h) + minutes(mi) + seconds(se) + nanoseconds(ticks * 100);
    auto utc = local - minutes(offset);
    if (utc < sys_days{year{kFirstYear} / 1 / 1} || utc >= sys_days{year{kLastYear + 1} / 1 / 1}) return std::nullopt;
    return time_point_cast<system_clock::duration>(utc);
}

}  // namespace sizzle
