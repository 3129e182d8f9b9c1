// Keeps the streamer alive while nobody touches it: a slow, light breathing of the whole figure.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace sizzle {

/// Sits on the streamer's root. Between reactions it lifts the figure by up to `rise`
/// world units and lets it sink back once every `period` seconds (the chest filling and
/// emptying; the body reaches down behind the table, so no edge shows). While a clip of
/// `reactions` plays the clip owns the pose, and the breathing takes over again from the
/// pose the clip ends in. The lift moves in `levels` steps of about one screen pixel, and
/// moves the figure rather than resizing it, so an idle screen changes a few times a
/// second with every picture at its usual size, and is redrawn only then.
class StreamerIdle : public engine::Behaviour {
public:
    float period = 3.2f;
    float rise = 0.06f;
    int levels = 3;
    /// The streamer's reaction clips (tap reactions); may be empty.
    engine::Ref<engine::Animation> reactions;

    void Update() override;

private:
    float phase_ = 0;
    float lifted_ = 0;  // the lift applied to the root's position now
};

}  // namespace sizzle
