// The channel's milestones: what each asks of the player and the one-time coin gift it pays.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/DishCatalogue.h"

namespace sizzle {

class ChannelProgress;

/// One milestone. Reached once, when `Have` reaches `need`; its gift is paid then, once
/// ("Milestone" + name stored as 1 with the coins in the same save).
struct Milestone {
    enum class Kind {
        FirstCook,    ///< the dish served once
        AllVariants,  ///< every variant of the dish tried
        Streams,      ///< streams finished
        Streak,       ///< days in a row with a stream
        Followers,    ///< channel followers
    };
    Kind kind = Kind::Streams;
    /// The dish of a FirstCook or AllVariants milestone, else null.
    const Dish* dish = nullptr;
    int need = 1;
    int gift = 0;
    /// The stored name ("FirstBurger", "Streams25", "Followers1K").
    std::string name;
    /// The badge's words ("First Burger", "25 streams"); the badge says how far the player
    /// is beside them (Cookbook's BadgeProgressText).
    std::string title;
};

/// Every milestone: the first of each dish and every variant of each dish (in `Foods`
/// order), 5, 25 and 100 streams, a 7-day streak, 1K and 10K followers.
const std::vector<Milestone>& Milestones();

/// Coin gifts, chosen against the shop's prices (150 to 600 an item, 3,050 for all ten) and
/// a meal's 100 coins: a dish's first time gives half a meal, so the first rotation buys
/// at most one more cheap item; the harder goals give up to five meals, and all of them
/// together (2,700) stay below what the shop asks, so items are still bought with streams.
namespace gifts {
inline constexpr int kFirstCook = 50;
inline constexpr int kAllVariants = 150;
inline constexpr int kStreams5 = 50;
inline constexpr int kStreams25 = 200;
inline constexpr int kStreams100 = 500;
inline constexpr int kStreak7 = 300;
inline constexpr int kFollowers1K = 150;
inline constexpr int kFollowers10K = 500;
}  // namespace gifts

}  // namespace sizzle
