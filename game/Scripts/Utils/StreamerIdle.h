// Keeps the streamer alive while nobody touches it: a slow, light breathing of the whole figure.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace sizzle {

/// Sits on the streamer's root. Between reactions it swells the figure's height by up
/// to `depth` (and narrows it by half as much) once every `period` seconds, about the
/// root's own pivot; while a clip of `reactions` plays the clip owns the pose, and the
/// breathing takes over again from the pose the clip ends in (the rest pose).
class StreamerIdle : public engine::Behaviour {
public:
    float period = 3.2f;
    float depth = 0.018f;
    /// The streamer's reaction clips (tap reactions); may be empty.
    engine::Ref<engine::Animation> reactions;

    void Update() override;

private:
    float phase_ = 0;
};

}  // namespace sizzle
