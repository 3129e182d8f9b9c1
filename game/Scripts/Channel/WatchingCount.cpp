// The live screen's viewer count: it grows with the channel's followers and swings a little while the stream runs.
#include "game/Scripts/Channel/WatchingCount.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/Scripts/Channel/ChannelProgress.h"
#include "game/Scripts/Utils/RandomRange.h"
#include "game/Services.h"

namespace sizzle {

int WatchingFor(int followers) {
    const long long viewers = 1200 + static_cast<long long>(followers < 0 ? 0 : followers) * 3 / 10;
    return viewers > INT_MAX ? INT_MAX : static_cast<int>(viewers);
}

std::string WatchingText(int viewers) {
    if (viewers < 1000) return fmt::format("{} watching", viewers < 0 ? 0 : viewers);
    // One decimal, rounded to the nearest, as a stream site shows it.
    if (viewers < 999950) return fmt::format("{:.1f}K watching", viewers / 1000.0);
    return fmt::format("{:.1f}M watching", viewers / 1000000.0);
}

void WatchingCount::Start() {
    rng_.seed(Services::Get().RandomSeed());
    base_ = WatchingFor(ChannelProgress(engine::Engine::Current().store()).Followers());
    Draw();
}

void WatchingCount::Update() {
    untilNext_ -= engine::Time::deltaTime();
    if (untilNext_ <= 0) Draw();
}

void WatchingCount::Draw() {
    const float factor = 1 + RandomRange(rng_, -swing, swing);
    shown_ = static_cast<int>(std::lround(base_ * static_cast<double>(factor)));
    if (engine::Text* t = label.Get()) t->text = WatchingText(shown_);
    untilNext_ = swingSeconds;
}

}  // namespace sizzle
