// The juice's shake step: a swipe across the screen shakes the glass in the swipe's direction.
#include "game/Scripts/6_JuiceScene/ShakeDetector.h"

#include <cmath>
#include <random>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/6_JuiceScene/JuiceScene.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

void FreezeBodies(const std::vector<Ref<Rigidbody>>& bodies, bool frozen) {
    for (const Ref<Rigidbody>& body : bodies) {
        Rigidbody* rb = body.Get();
        if (!rb) continue;
        rb->freezePositionX = rb->freezePositionY = rb->freezeRotation = frozen;
        rb->velocity = {};
    }
}

void ShakeDetector::Start() {
    if (!juiceScene) juiceScene = Engine::Current().FindObjectOfType<JuiceScene>();
}

void ShakeDetector::Update() {
    if (!canDetectSwipe || GameManager::Instance().ForUI) {
        pressed_ = false;
        return;
    }
    // Touch and mouse arrive as the same first pointer; only it is followed. The swipe
    // runs from where the finger went down, whatever it did in the frame of the press: a
    // quick flick can go down, move and lift between two frames.
    const Input& input = Engine::Current().input();
    if (input.GetPointerDown(0)) {
        startTouchPos = input.PressPosition(0);
        pressed_ = true;
    }
    if (input.GetPointerUp(0) && pressed_) {
        pressed_ = false;
        // A touch taken away (the game left the screen) was no swipe.
        if (!input.GetPointerCancelled(0)) OnSwipe(input.PointerPosition(0) - startTouchPos);
    }
}

void ShakeDetector::OnSwipe(Vec2 delta) {
    if (delta.Length() <= shakeThreshold) return;
    SettingsStore& store = Engine::Current().store();
    if (store.GetInt(keys::juiceIndicationShake, 0) == 0) {
        store.SetInt(keys::juiceIndicationShake, 1);
        if (juiceScene) PlayClip(juiceScene->Indication.Get(), "IndicationIdel");
    }
    if (juiceScene && juiceScene->NextBtn) juiceScene->NextBtn->SetActive(false);
    ShakeBasedOnDirection(delta);
}

float ShakeDetector::AngleOf(Vec2 swipe) {
    if (swipe.Length() <= 0) return 0;
    return std::atan2(std::fabs(swipe.y), swipe.x) * 180.0f / kPi;
}

Vec3 ShakeDetector::StrengthFor(float angle) {
    if (angle < 30) return {0.8f, 0, 0};
    if (angle <= 60) return {0.8f, 0.8f, 0};
    if (angle < 120) return {0, 0.8f, 0};
    return {0.8f, 0.8f, 0};
}

void ShakeDetector::ShakeBasedOnDirection(Vec2 swipeDelta) {
    GameObject* glass = glassTransform.Get();
    if (isShaking || !glass) return;
    isShaking = true;
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->JuiceShakeSound);
    FreezeBodies(cubeRigidbodies, true);
    const Vec3 strength = StrengthFor(AngleOf(swipeDelta));

    Tween::Kill(*glass);
    Transform* t = &glass->transform();
    const Vec3 origin = originalPosition;
    // Ten swings, each roughly opposite the last (within the randomness), growing
    // weaker towards the end so the glass settles back where it stood.
    std::vector<Vec3> points;
    std::uniform_real_distribution<float> jitter(-kRandomness, kRandomness);
    float direction = std::uniform_real_distribution<float>(0, 360)(rng_);
    for (int i = 0; i < kOscillations; ++i) {
        const float fade = 1.0f - static_cast<float>(i) / kOscillations;
        const float a = direction * kPi / 180;
        points.push_back({std::cos(a) * strength.x * fade, std::sin(a) * strength.y * fade, 0});
        direction += 180 + jitter(rng_);
    }
    points.push_back({});
    Ref<ShakeDetector> self(this);
    Tween::Custom(
        *glass, kShakeSeconds,
        [t, points, origin]() -> std::function<void(float)> {
            return [t, points, origin](float e) {
                const float f = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
                const size_t i = std::min(static_cast<size_t>(f), points.size() - 2);
                t->localPosition = origin + Vec3::Lerp(points[i], points[i + 1], f - static_cast<float>(i));
            };
        },
        {.ease = Ease::Linear})
        .OnComplete([self, t, origin] {
            t->localPosition = origin;
            if (!self) return;
            FreezeBodies(self->cubeRigidbodies, false);
            if (self->juiceScene && self->juiceScene->NextBtn) self->juiceScene->NextBtn->SetActive(true);
            self->isShaking = false;
        });
}

}  // namespace sizzle
