// The streamer's channel as the store keeps it: followers, streams, the day streak, the cookbook and the milestones.
#include "game/Scripts/Channel/ChannelProgress.h"

#include <climits>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/store/SettingsStore.h"
#include "game/Scripts/Channel/StreakRule.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/CoinBalance.h"

namespace sizzle {

// Keeps a player's progress as named values in the settings store and derives rewards from them.
// Counts are read through a check that turns negatives into 0 and raised with an addition that
// stops at the int limits. Finishing a stream, cleaning a plate and marking a variant each write
// their values first and then save. Milestones are judged from those stored values, so PayReached
// has to run after the call that changed them. Nothing is cached here: each question reads the
// store again.
int SaturatingAdd(int a, int b) {
    // The sum is made in long long because int overflow is undefined in C++: INT_MAX + 20 is
    // formed exactly, then held at INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

int ChannelProgress::Count(const std::string& key) const {
    const int stored = store_.GetInt(key);
    if (stored >= 0) return stored;
    spdlog::warn("Channel: stored {} is {}; reading it as 0", key, stored);
    return 0;
}

int ChannelProgress::Followers() const { return Count(keys::Followers); }
int ChannelProgress::StreamsDone() const { return Count(keys::StreamsDone); }
int ChannelProgress::StreakDays() const { return Count(keys::StreakDays); }
int ChannelProgress::Cooked(const Dish& dish) const { return Count(keys::Cooked(dish.foodName)); }

// None covers both a missing date and one that does not parse. FinishStream needs to tell them
// apart, so it also looks at the raw string.
std::optional<WallTime> ChannelProgress::LastStreamDay() const {
    const std::string stored = store_.GetString(keys::LastStreamDay);
    if (stored.empty()) return std::nullopt;
    return ParseRoundTrip(stored);
}

std::optional<float> ChannelProgress::BestTime(const Dish& dish) const {
    const std::string key = keys::BestTime(dish.foodName);
    if (!store_.HasKey(key)) return std::nullopt;
    // The fallback of -1 fails the test below, as do zero, infinity and NaN, so FinishStream never
    // compares a new time with an unusable one.
    const float seconds = store_.GetFloat(key, -1);
    if (std::isfinite(seconds) && seconds > 0) return seconds;
    spdlog::warn("Channel: stored {} is not a time; no best time yet", key);
    return std::nullopt;
}

bool ChannelProgress::Tried(const DishVariant& variant) const {
    return store_.GetInt(keys::Tried(variant.name)) == 1;
}

// Counted afresh from the variants the step table offers now, so a stored flag for a variant no
// longer in the table adds nothing.
int ChannelProgress::TriedCount(const Dish& dish) const {
    int n = 0;
    for (const DishVariant& v : VariantsOf(dish)) n += Tried(v) ? 1 : 0;
    return n;
}

int ChannelProgress::Have(const Milestone& m) const {
    using K = Milestone::Kind;
    switch (m.kind) {
        // A milestone of a dish kind without a dish gives 0 instead of following a null pointer.
        case K::FirstCook: return m.dish ? Cooked(*m.dish) : 0;
        case K::AllVariants: return m.dish ? TriedCount(*m.dish) : 0;
        case K::Streams: return StreamsDone();
        case K::Streak: return StreakDays();
        case K::Followers: return Followers();
    }
    return 0;
}

bool ChannelProgress::Reached(const Milestone& m) const { return store_.GetInt(keys::Milestone(m.name)) == 1; }

int ChannelProgress::BaseFollowers(const Dish& dish) {
    int moves = 0;
    // A row counts as one move plus one for each of its phases: rows with 0 and 2 phases make 1 +
    // 3 = 4 moves, so 20 followers.
    for (const StationStep* row : StationRows(dish)) moves += 1 + static_cast<int>(row->phases.size());
    return 5 * moves;
}

// Adds to the checked count, so a negative stored value is repaired on the next write: -3 plus 1
// stores 1. The caller must call Save afterwards.
void ChannelProgress::AddTo(const std::string& key, int amount) { store_.SetInt(key, SaturatingAdd(Count(key), amount)); }

void ChannelProgress::Save(const char* what) {
    if (!store_.Save()) spdlog::error("Channel: {} could not be saved yet", what);
}

int ChannelProgress::FinishStream(const Stream& stream, WallTime now) {
    int gained = 0;
    // Without a dish the stream gains no followers and no cookbook entry, but it still counts as a
    // stream and for the streak below.
    if (stream.dish) {
        const Dish& dish = *stream.dish;
        gained = BaseFollowers(dish) + (stream.stayed ? kStayedFollowers : 0);
        AddTo(keys::Cooked(dish.foodName), 1);
        if (stream.cookSeconds && *stream.cookSeconds > 0) {
            std::optional<float> best = BestTime(dish);
            if (!best || *stream.cookSeconds < *best) store_.SetFloat(keys::BestTime(dish.foodName), *stream.cookSeconds);
        }
    }
    AddTo(keys::StreamsDone, 1);
    AddTo(keys::Followers, gained);

    // Read before the new date is written at the end. Text that is present but gives no date means
    // damage, while no text means a first stream.
    const bool stored = !store_.GetString(keys::LastStreamDay).empty();
    std::optional<WallTime> last = LastStreamDay();
    StreakStep streak = StreakAfterStream(StreakDays(), last, now);
    if (stored && !last) {
        // A damaged date must not cost the player their streak: it counts as today.
        spdlog::warn("Channel: stored {} '{}' is not a date; keeping the streak of {}", keys::LastStreamDay,
                     store_.GetString(keys::LastStreamDay), StreakDays());
        // A streak of 6 stays 6 rather than growing to 7, and a streak of 0 becomes 1, because
        // today's stream counts. Storing now gives the next stream a readable date to compare
        // with.
        streak = {.days = std::max(StreakDays(), 1), .last = now};
    }
    if (streak.clockWoundBack)
        spdlog::warn("Channel: the last stream day is later than now; the streak stays at {}", streak.days);
    store_.SetInt(keys::StreakDays, streak.days);
    store_.SetString(keys::LastStreamDay, FormatRoundTrip(streak.last, LocalOffsetMinutes(streak.last)));
    Save("the finished stream");
    return gained;
}

int ChannelProgress::CleanPlate() {
    AddTo(keys::Followers, kCleanPlateFollowers);
    Save("the clean plate's followers");
    return kCleanPlateFollowers;
}

void ChannelProgress::MarkTried(const Dish& dish, const StationStep& row, int number) {
    // The range is half open: firstVariant 1 with 5 variants accepts 1 to 5. A number outside it
    // would store a name that VariantsOf never lists.
    if (number < row.firstVariant || number >= row.firstVariant + row.variants) {
        spdlog::warn("Channel: {} has no variant {} on {}; not recorded", dish.foodName, number, row.panelName);
        return;
    }
    const std::string key = keys::Tried(VariantName(dish, row, number));
    if (store_.GetInt(key) == 1) return;
    store_.SetInt(key, 1);
    Save("a tried variant");
}

std::vector<const Milestone*> ChannelProgress::PayReached() {
    std::vector<const Milestone*> paid;
    for (const Milestone& m : Milestones()) {
        // The paid flag is tested first, so a milestone is not paid twice, even when a streak
        // falls and climbs back to its need.
        if (Reached(m) || Have(m) < m.need) continue;
        AddCoins(store_, m.gift);
        // The flag must go into the same save as the coins. Saved apart, an interruption between
        // them could pay the gift again or lose it.
        store_.SetInt(keys::Milestone(m.name), 1);
        spdlog::info("Channel: milestone {} reached; {} coins", m.name, m.gift);
        paid.push_back(&m);
    }
    if (!paid.empty()) Save("the milestones' gifts");
    return paid;
}

}  // namespace sizzle
