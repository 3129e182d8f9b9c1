// The channel's milestones: what each asks of the player and the one-time coin gift it pays.
#include "game/Scripts/Channel/Milestones.h"

#include "game/Scripts/Channel/DishVariants.h"

namespace sizzle {

namespace {

std::vector<Milestone> Build() {
    using K = Milestone::Kind;
    std::vector<Milestone> out;
    // The name is part of the stored key, so changing a dish's foodName also changes the key under
    // which its gift was marked as paid. The dish pointer refers into the lasting list of
    // Dishes().
    for (const Dish& dish : Dishes())
        out.push_back({K::FirstCook, &dish, 1, gifts::kFirstCook, "First" + dish.foodName, "First " + dish.foodName});
    for (const Dish& dish : Dishes()) {
        const int all = static_cast<int>(VariantsOf(dish).size());
        // A need of 0 would count as met from the start, so a dish without variants gets no such
        // milestone.
        if (all == 0) continue;
        out.push_back(
            {K::AllVariants, &dish, all, gifts::kAllVariants, "AllVariants" + dish.foodName, dish.foodName + " master"});
    }
    out.push_back({K::Streams, nullptr, 5, gifts::kStreams5, "Streams5", "5 streams"});
    out.push_back({K::Streams, nullptr, 25, gifts::kStreams25, "Streams25", "25 streams"});
    out.push_back({K::Streams, nullptr, 100, gifts::kStreams100, "Streams100", "100 streams"});
    out.push_back({K::Streak, nullptr, 7, gifts::kStreak7, "Streak7", "7-day streak"});
    out.push_back({K::Followers, nullptr, 1000, gifts::kFollowers1K, "Followers1K", "1K followers"});
    out.push_back({K::Followers, nullptr, 10000, gifts::kFollowers10K, "Followers10K", "10K followers"});
    return out;
}

}  // namespace

const std::vector<Milestone>& Milestones() {
    // Built on the first call and not changed after, so pointers to its entries stay valid until
    // the program exits.
    static const std::vector<Milestone> all = Build();
    return all;
}

}  // namespace sizzle
