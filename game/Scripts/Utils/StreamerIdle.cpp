// Keeps the streamer alive while nobody touches it: a slow, light breathing of the whole figure.
#include "game/Scripts/Utils/StreamerIdle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace sizzle {

using namespace engine;

void StreamerIdle::Update() {
    if (Animation* clips = reactions.Get(); clips && clips->IsPlaying()) return;
    constexpr float kTwoPi = 6.2831853f;
    phase_ = std::fmod(phase_ + Time::deltaTime() / period, 1.0f);
    float breath = 0.5f - 0.5f * std::cos(phase_ * kTwoPi);  // 0 at rest, 1 at the deepest breath
    transform().localScale = {1 - depth * 0.5f * breath, 1 + depth * breath, 1};
}

}  // namespace sizzle
