// Keeps the streamer alive while nobody touches it: a slow, light breathing of the whole figure.
#include "game/Scripts/Utils/StreamerIdle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace sizzle {

using namespace engine;

void StreamerIdle::Update() {
    if (Animation* clips = reactions.Get(); clips && clips->IsPlaying()) {
        // The clip owns the pose: the figure reacts from its resting place.
        if (lifted_ != 0) transform().localPosition.y -= lifted_;
        lifted_ = 0;
        return;
    }
    constexpr float kTwoPi = 6.2831853f;
    phase_ = std::fmod(phase_ + Time::deltaTime() / period, 1.0f);
    float breath = 0.5f - 0.5f * std::cos(phase_ * kTwoPi);  // 0 at rest, 1 at the deepest breath
    if (levels > 0) breath = std::round(breath * static_cast<float>(levels)) / static_cast<float>(levels);
    const float lift = rise * breath;
    // Moved only when the step changes: an unchanged pose leaves the frame as it was.
    if (lift == lifted_) return;
    transform().localPosition.y += lift - lifted_;
    lifted_ = lift;
}

}  // namespace sizzle
