// Tapping the streamer plays one of several reaction clips; taps during a reaction are ignored.
#include "game/Scripts/1_LIveScreen/CharacterDetect.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace sizzle {

using namespace engine;

void CharacterDetect::Start() {
    mainCam = Camera::main();
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    if (!mainCam || !spriteRenderer)
        spdlog::warn("CharacterDetect on '{}' has no {}; taps on it do nothing", gameObject().name,
                     mainCam ? "sprite" : "main camera");
}

void CharacterDetect::Update() {
    if (isPlaying || !animationComponent) return;
    const Input& input = Engine::Current().input();
    std::optional<Vec2> touch;
    for (int id : input.ActivePointers())
        if (input.GetPointerDown(id)) {
            touch = input.PointerPosition(id);
            break;
        }
    if (!touch || !mainCam || !spriteRenderer) return;
    Vec3 world = mainCam->ScreenToWorldPoint({touch->x, touch->y, 0});
    if (spriteRenderer->Bounds().Contains({world.x, world.y})) PlayRandomClip();
}

void CharacterDetect::OnDisable() {
    // Deactivation stops the waiting routine; a stale flag would lock taps out for good
    // once this streamer variant is shown again.
    isPlaying = false;
}

void CharacterDetect::PlayRandomClip() {
    if (animationClipNames.empty() || !animationComponent) return;
    std::uniform_int_distribution<size_t> pick(0, animationClipNames.size() - 1);
    animationComponent->Play(animationClipNames[pick(rng)]);
    isPlaying = true;
    StartRoutine(WaitForAnimationToEnd());
}

Routine CharacterDetect::WaitForAnimationToEnd() {
    while (animationComponent && animationComponent->IsPlaying()) co_await NextFrame{};
    isPlaying = false;
}

}  // namespace sizzle
