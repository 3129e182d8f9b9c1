// The round under way, as the channel counts it: which station ran, how long it took and whether the player left the game.
#include "game/Scripts/Channel/ChannelRound.h"

#include "engine/core/Engine.h"

namespace sizzle {

namespace {

struct Round {
    std::string station;
    double startedAt = 0;
    std::optional<float> seconds;
    unsigned tripsAtStart = 0;
};
std::optional<Round> round;

unsigned WindowTrips() { return engine::Engine::Current().TimesAway(engine::Engine::AwayReason::Window); }

}  // namespace

void ChannelRound::StationStarted(const std::string& stationScene) {
    if (!engine::Engine::HasCurrent()) return;
    round = Round{stationScene, engine::Engine::Current().time().scaledNow, std::nullopt, WindowTrips()};
}

void ChannelRound::StationDone() {
    if (!round || !engine::Engine::HasCurrent()) return;
    round->seconds = static_cast<float>(engine::Engine::Current().time().scaledNow - round->startedAt);
}

ChannelRound::Taken ChannelRound::Take(const Dish& dish) {
    Taken taken;
    if (round && round->station == dish.stationScene && engine::Engine::HasCurrent()) {
        taken.cookSeconds = round->seconds;
        taken.stayed = WindowTrips() == round->tripsAtStart;
    }
    round.reset();
    return taken;
}

void ChannelRound::Reset() { round.reset(); }

}  // namespace sizzle
