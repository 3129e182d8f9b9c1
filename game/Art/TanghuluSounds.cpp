// The tanghulu station's sounds, synthesised: the wooden stick, fruit on the skewer, sugar and water pouring, the stove and the boiling syrup.
#include "game/Art/TanghuluSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "engine/core/Math.h"
#include "game/Art/SoundMix.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr int kRate = SoundMix::kRate;

/// Noise over the whole clip through a one-pole low pass of `cutoff`, shaped by `env(seconds)`.
void Hiss(SoundMix& s, float cutoff, const std::function<float(float)>& env) {
    s.Filtered(0, s.Count(), [&](size_t i) { return std::pair{cutoff, env(static_cast<float>(i) / kRate)}; });
}

/// Fades the first and last `seconds` so a one-shot starts and ends without a click.
void Edges(SoundMix& s, float seconds) { s.FadeEdges(static_cast<size_t>(seconds * kRate)); }

/// A tap of the wooden stick on the table: a hollow knock.
AudioClipPtr StickKnock(const std::string& name) {
    SoundMix s(name, 0.3f, 11);
    s.Click(0, 0.004f, 0.5f);
    s.Knock(0, 1400, 820, 28, 0.45f);
    s.Knock(0, 2300, 1650, 45, 0.15f);
    return s.clip;
}

/// The fruit slides onto the skewer: a quick rising swish.
AudioClipPtr Swish(const std::string& name) {
    SoundMix s(name, 0.3f, 12);
    Hiss(s, 0.35f, [](float t) { return std::sin(kPi * t / 0.3f) * 0.35f; });
    s.Knock(0.22f, 500, 700, 40, 0.12f);
    Edges(s, 0.01f);
    return s.clip;
}

/// The fruit lands on the one below: a soft, juicy thud.
AudioClipPtr Thud(const std::string& name) {
    SoundMix s(name, 0.25f, 13);
    s.Knock(0, 260, 110, 22, 0.55f);
    Hiss(s, 0.08f, [](float t) { return std::exp(-t * 40) * 0.4f; });
    Edges(s, 0.005f);
    return s.clip;
}

/// Sugar pouring: a dense rain of tiny crystal ticks that swells and thins out.
AudioClipPtr SugarPour(const std::string& name) {
    SoundMix s(name, 1.2f, 14);
    std::uniform_real_distribution<float> when(0, 1.15f), pitch(2500, 5200);
    for (int i = 0; i < 900; ++i) {
        float t = when(s.rng);
        float swell = std::sin(kPi * t / 1.2f);
        s.Knock(t, pitch(s.rng), pitch(s.rng) * 0.9f, 600, 0.06f * swell);
    }
    Hiss(s, 0.9f, [](float t) { return std::sin(kPi * t / 1.2f) * 0.05f; });
    Edges(s, 0.02f);
    return s.clip;
}

/// Water poured into the pot: a low rushing stream with gurgles.
AudioClipPtr WaterPour(const std::string& name) {
    SoundMix s(name, 1.8f, 15);
    Hiss(s, 0.12f, [](float t) {
        float body = std::min(1.0f, t / 0.15f) * std::min(1.0f, (1.8f - t) / 0.4f);
        return body * (0.55f + 0.25f * std::sin(2 * kPi * 7 * t) * std::sin(2 * kPi * 1.3f * t));
    });
    std::uniform_real_distribution<float> when(0.1f, 1.6f), pitch(250, 600);
    for (int i = 0; i < 40; ++i) {
        float f = pitch(s.rng);
        s.Knock(when(s.rng), f, f * 1.8f, 35, 0.1f);
    }
    Edges(s, 0.02f);
    return s.clip;
}

/// The stove knob turned: a plastic click with its detent.
AudioClipPtr KnobClick(const std::string& name) {
    SoundMix s(name, 0.18f, 16);
    s.Click(0, 0.003f, 0.6f);
    s.Knock(0, 3200, 2600, 90, 0.25f);
    s.Click(0.07f, 0.002f, 0.4f);
    s.Knock(0.07f, 2800, 2400, 110, 0.15f);
    return s.clip;
}

/// The igniter ticks three times and the gas catches with a soft whoomp.
AudioClipPtr Ignite(const std::string& name) {
    SoundMix s(name, 1.0f, 17);
    for (float t : {0.0f, 0.12f, 0.24f}) {
        s.Click(t, 0.002f, 0.7f);
        s.Knock(t, 4200, 3800, 160, 0.2f);
    }
    Hiss(s, 0.2f, [](float t) {
        if (t < 0.3f) return 0.0f;
        float u = t - 0.3f;
        return std::min(1.0f, u / 0.05f) * std::exp(-u * 4) * 0.7f;
    });
    s.Knock(0.3f, 120, 70, 6, 0.3f);
    Edges(s, 0.01f);
    return s.clip;
}

/// The gas flame: a steady, gently fluttering roar (a loop).
AudioClipPtr FlameRoar(const std::string& name) {
    SoundMix s(name, 2.3f, 18);
    Hiss(s, 0.06f, [](float t) { return 0.45f + 0.08f * std::sin(2 * kPi * 9 * t) + 0.05f * std::sin(2 * kPi * 2.5f * t); });
    Hiss(s, 0.5f, [](float) { return 0.04f; });
    s.Seamless(0.3f);
    return s.clip;
}

/// Syrup boiling: bubbles popping at random pitches over a low simmer (a loop).
AudioClipPtr Boiling(const std::string& name) {
    SoundMix s(name, 2.3f, 19);
    Hiss(s, 0.04f, [](float) { return 0.18f; });
    std::uniform_real_distribution<float> when(0, 2.2f), pitch(280, 900), loud(0.08f, 0.22f);
    for (int i = 0; i < 70; ++i) {
        // A bubble's pitch rises as it bursts.
        float f = pitch(s.rng);
        s.Knock(when(s.rng), f * 0.7f, f * 1.6f, 45, loud(s.rng));
    }
    s.Seamless(0.3f);
    return s.clip;
}

/// The stick moved through thick syrup: a slow, heavy slosh.
AudioClipPtr Slosh(const std::string& name) {
    SoundMix s(name, 0.9f, 20);
    Hiss(s, 0.05f, [](float t) { return std::sin(kPi * t / 0.9f) * (0.6f + 0.3f * std::sin(2 * kPi * 3 * t)); });
    s.Knock(0.15f, 180, 320, 12, 0.15f);
    s.Knock(0.55f, 150, 260, 12, 0.12f);
    Edges(s, 0.03f);
    return s.clip;
}

}  // namespace

AudioClipPtr MakeTanghuluClip(const std::string& name) {
    static const std::map<std::string, AudioClipPtr (*)(const std::string&)> makers = {
        {"CandyStickSound", StickKnock}, {"CandyPutOnStick", Swish},     {"CandyHitOnStick", Thud},
        {"CandySuger", SugarPour},       {"CandyWater", WaterPour},      {"StoveBtnSound", KnobClick},
        {"StoveLightingSound", Ignite},  {"StoveFireSound", FlameRoar},  {"BoilingWaterSound", Boiling},
        {"CandyWaterMoveSound", Slosh},
    };
    auto it = makers.find(name);
    return it == makers.end() ? nullptr : it->second(name);
}

}  // namespace sizzle
