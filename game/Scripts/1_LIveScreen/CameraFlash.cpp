// Now and then a viewer seems to take a photo: a white flash, a sparkle and a camera sound.
#include "game/Scripts/1_LIveScreen/CameraFlash.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/Utils/RandomRange.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

void CameraFlash::Start() {
    if (maxInterval < minInterval)
        spdlog::warn("CameraFlash on '{}': maxInterval {} is below minInterval {}; using them swapped",
                     gameObject().name, maxInterval, minInterval);
    StartRoutine(RandomFlash());
}

float CameraFlash::NextInterval() { return RandomRange(rng, minInterval, maxInterval); }

// The wait comes first, so the scene does not open with a flash. Both effects run as routines of
// their own, so the next pause counts from the flash's start, not from its end.
Routine CameraFlash::RandomFlash() {
    while (true) {
        co_await WaitSeconds{NextInterval()};
        StartRoutine(FlashWhite());
        StartRoutine(FlashSparkle());
    }
}

Routine CameraFlash::FlashWhite() {
    GameObject* panel = flashObject.Get();
    if (!panel) co_return;
    FadeGroup* group = panel->GetComponent<FadeGroup>();
    if (!group) group = &panel->AddComponent<FadeGroup>();
    group->alpha = 1;
    // The panel may be destroyed during the wait, so the group is held by a reference that is
    // tested again before use.
    Ref<FadeGroup> held = group;
    co_await WaitSeconds{flashDuration};
    if (held) held->alpha = 0;
}

Routine CameraFlash::FlashSparkle() {
    GameObject* sparkle = sparkleFlashObject.Get();
    Ref<SpriteRenderer> sprite = sparkle ? sparkle->GetComponent<SpriteRenderer>() : nullptr;
    // Leaving here also skips the camera sound, so without a sprite the flash is silent.
    if (!sprite) co_return;
    float s = RandomRange(rng, sparkleScaleRange.x, sparkleScaleRange.y);
    sparkle->transform().localScale = {s, s, 1};
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayEffect(sound->CameraSound);
    sprite->visible = true;
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division below.
    while (elapsed < sparkleDuration) {
        elapsed += Time::deltaTime();
        // Time is added before the alpha is worked out: at 0.5 s and 0.1 s frames the first alpha
        // is 0.8. A last step past the end, say 0.52 s, would give -0.04 and is held at 0.
        sprite->color = {1, 1, 1, std::max(0.0f, 1 - elapsed / sparkleDuration)};
        co_await NextFrame{};
        if (!sprite) co_return;
    }
    sprite->visible = false;
    sprite->color = Color::White();
}

}  // namespace sizzle
