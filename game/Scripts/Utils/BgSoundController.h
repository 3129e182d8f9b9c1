// Switches the background music between the menu music and the final screens' music.
#pragma once

#include "engine/core/Component.h"

namespace sizzle {

/// Lives on the long-lived "BgSound" object beside the menu music's audio source and
/// checks the active scene every frame.
class BgSoundController : public engine::Behaviour {
public:
    static engine::Ref<BgSoundController> instance;

    void Awake() override;
    void Update() override;
};

}  // namespace sizzle
