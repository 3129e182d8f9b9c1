// The round under way, as the channel counts it: which station ran, how long it took and whether the player left the game.
#pragma once

#include <optional>
#include <string>

#include "game/Scripts/DishCatalogue.h"

namespace sizzle {

/// Kept in memory only (a round cut short by the game's end counts no time): the station
/// frame tells it when a station starts and hands its dish over; the final live screen's
/// follower gain takes it when the reward is paid.
class ChannelRound {
public:
    /// The station `stationScene` has started (game time now, the window's trips so far).
    static void StationStarted(const std::string& stationScene);
    /// The station has handed its dish over: its time is kept.
    static void StationDone();
    /// What the round says about a stream of `dish`: the station's seconds (when that
    /// station was timed in this run) and whether the game was not left since it started.
    struct Taken {
        std::optional<float> cookSeconds;
        bool stayed = false;
    };
    /// Reads the round for `dish` and forgets it, so it is counted once.
    static Taken Take(const Dish& dish);
    /// Forgets the round (a fresh process).
    static void Reset();
};

}  // namespace sizzle
