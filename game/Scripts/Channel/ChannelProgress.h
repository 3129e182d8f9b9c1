// The streamer's channel as the store keeps it: followers, streams, the day streak, the cookbook and the milestones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Channel/DishVariants.h"
#include "game/Scripts/Channel/Milestones.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Utils/RoundTripDate.h"

namespace engine {
class SettingsStore;
}

namespace sizzle {

/// A view of the channel over the player's store. Reads never trust a stored value: a
/// negative count reads as 0, a best time that is not a positive number as none, each with
/// one warn line. Every change is saved at once (one save per change, so a change and its
/// coins land together or not at all).
class ChannelProgress {
public:
    explicit ChannelProgress(engine::SettingsStore& store) : store_(store) {}

    int Followers() const;
    int StreamsDone() const;
    int StreakDays() const;
    /// When the streak's last stream was finished; none when absent or unreadable.
    std::optional<WallTime> LastStreamDay() const;
    int Cooked(const Dish& dish) const;
    /// The dish's fastest station in seconds; none before the first timed one.
    std::optional<float> BestTime(const Dish& dish) const;
    bool Tried(const DishVariant& variant) const;
    /// Variants of `dish` tried so far.
    int TriedCount(const Dish& dish) const;
    /// How far the player is towards `milestone` (compare with its `need`).
    int Have(const Milestone& milestone) const;
    /// The milestone has been reached and its gift paid.
    bool Reached(const Milestone& milestone) const;

    /// Followers every stream of `dish` brings: five per step and hands-on move of its
    /// station, so a longer cook draws more.
    static int BaseFollowers(const Dish& dish);
    /// More when the dish is eaten to the last bite (or drunk to the last drop)...
    static constexpr int kCleanPlateFollowers = 20;
    /// ...and when the game was not left from the station's start to the reward.
    static constexpr int kStayedFollowers = 10;

    /// One finished stream: the dish served, its station's time (none when unknown) and
    /// whether the player stayed in the game throughout.
    struct Stream {
        const Dish* dish = nullptr;
        std::optional<float> cookSeconds;
        bool stayed = false;
    };
    /// Counts the stream (StreamsDone, Cooked, BestTime when faster, the streak at `now`) and
    /// adds its followers; returns the followers gained.
    int FinishStream(const Stream& stream, WallTime now);
    /// The served dish was finished: adds the clean-plate followers and returns them.
    int CleanPlate();
    /// Records variant `number` of `row` as tried at the station of `dish` (saved when new).
    void MarkTried(const Dish& dish, const StationStep& row, int number);
    /// Every milestone reached and not yet paid: its gift added to the coins and its flag
    /// stored, all in one save. Returns them in table order (empty when none is due).
    std::vector<const Milestone*> PayReached();

private:
    int Count(const std::string& key) const;
    void AddTo(const std::string& key, int amount);
    void Save(const char* what);
    engine::SettingsStore& store_;
};

/// `a` + `b` held within the int range (a count never wraps round).
int SaturatingAdd(int a, int b);

}  // namespace sizzle
