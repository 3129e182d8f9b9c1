// The malatang station's own sounds: water, sauce, chilli, the stove, boiling, splashes, the bowl and the spoon.
#include "game/Art/MalatangSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "game/Art/SoundMix.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr int kRate = SoundMix::kRate;

/// Noise through a one-pole low pass whose cut and loudness follow `shape(t)` (0..1 of the
/// clip), over samples [from, to) or the whole clip.
void Noise(SoundMix& s, const std::function<std::pair<float, float>(float)>& shape, size_t from = 0, size_t to = 0) {
    const size_t count = s.Count();
    s.Filtered(from, to == 0 ? count : to, [&](size_t i) { return shape(static_cast<float>(i) / count); });
}

/// Loops and effects both end at silence: no click at the seam.
AudioClipPtr Done(SoundMix& s) {
    s.FadeEdges(std::min<size_t>(s.Count() / 10, kRate / 100));
    return s.clip;
}

/// Water pouring from a jug: a steady splashy hiss that swells and fades.
AudioClipPtr PouringWater(const std::string& n) {
    SoundMix s(n, 1.6f, 11);
    Noise(s, [](float t) {
        float env = std::min(1.0f, t * 8) * std::min(1.0f, (1 - t) * 5);
        return std::pair{0.35f + 0.1f * std::sin(t * 90), 0.5f * env};
    });
    for (int i = 0; i < 14; ++i) s.Tone(0.1f + s.Uniform(0, 1) * 1.3f, 0.06f, 700 + s.Uniform(0, 1) * 500, 1400, 0.12f);
    return Done(s);
}

/// The jar: the lid pops, then thick sauce glugs out.
AudioClipPtr SauceGlug(const std::string& n) {
    SoundMix s(n, 1.3f, 12);
    s.Tone(0, 0.08f, 1800, 600, 0.4f, 10);
    for (int i = 0; i < 5; ++i) s.Tone(0.25f + i * 0.2f, 0.16f, 160 + i * 15, 320, 0.45f, 5);
    Noise(s, [](float t) { return std::pair{0.08f, t > 0.2f ? 0.2f * (1 - t) : 0.0f}; });
    return Done(s);
}

/// The chilli shaker rattling: quick bursts of gritty noise.
AudioClipPtr ShakerRattle(const std::string& n) {
    SoundMix s(n, 0.9f, 13);
    Noise(s, [](float t) {
        float beat = std::fmod(t * 9, 1.0f);
        return std::pair{0.9f, beat < 0.35f ? 0.45f * (1 - beat / 0.35f) : 0.0f};
    });
    return Done(s);
}

/// The knob: a short plastic click.
AudioClipPtr KnobClick(const std::string& n) {
    SoundMix s(n, 0.16f, 14);
    Noise(s, [](float t) { return std::pair{0.95f, t < 0.15f ? 0.8f * (1 - t / 0.15f) : 0.0f}; });
    s.Tone(0, 0.1f, 900, 500, 0.3f, 12);
    return Done(s);
}

/// The igniter: three ticks, then the gas catching with a whoosh.
AudioClipPtr GasLighting(const std::string& n) {
    SoundMix s(n, 1.1f, 15);
    for (int i = 0; i < 3; ++i)
        Noise(s, [](float) { return std::pair{1.0f, 0.7f}; }, static_cast<size_t>((0.05f + i * 0.12f) * kRate),
                static_cast<size_t>((0.065f + i * 0.12f) * kRate));
    Noise(s, [](float t) {
        if (t < 0.38f) return std::pair{0.1f, 0.0f};
        float u = (t - 0.38f) / 0.62f;
        return std::pair{0.05f + 0.3f * (1 - u), 0.9f * std::min(1.0f, u * 6) * (1 - u)};
    });
    return Done(s);
}

/// A gas flame burning: a soft low roar (loops).
AudioClipPtr FlameRoar(const std::string& n) {
    SoundMix s(n, 2.0f, 16);
    Noise(s, [](float t) { return std::pair{0.04f, 0.9f + 0.1f * std::sin(t * 2 * kPi * 3)}; });
    return Done(s);
}

/// Water at the boil: a bed of hiss with bubbles popping all over it (loops).
AudioClipPtr Boiling(const std::string& n) {
    SoundMix s(n, 2.0f, 17);
    Noise(s, [](float) { return std::pair{0.2f, 0.08f}; });
    for (int i = 0; i < 40; ++i) s.Tone(s.Uniform(0, 1) * 1.9f, 0.05f + s.Uniform(0, 1) * 0.04f, 300 + s.Uniform(0, 1) * 500, 900 + s.Uniform(0, 1) * 600, 0.22f, 8);
    return Done(s);
}

/// A vegetable dropping into the soup: a plop and a splash.
AudioClipPtr Splash(const std::string& n) {
    SoundMix s(n, 0.5f, 18);
    s.Tone(0, 0.12f, 600, 180, 0.5f, 7);
    Noise(s, [](float t) { return std::pair{0.5f * (1 - t) + 0.05f, 0.5f * std::exp(-t * 7)}; });
    return Done(s);
}

/// A ceramic bowl set down: a bright clink with a ring.
AudioClipPtr BowlClink(const std::string& n) {
    SoundMix s(n, 0.5f, 19);
    s.Tone(0, 0.5f, 2350, 2340, 0.3f, 7);
    s.Tone(0, 0.4f, 3520, 3500, 0.18f, 9);
    s.Tone(0.015f, 0.3f, 1760, 1750, 0.15f, 9);
    return Done(s);
}

/// A spoon swirling through the soup: slow sloshes.
AudioClipPtr Sloshing(const std::string& n) {
    SoundMix s(n, 0.9f, 20);
    Noise(s, [](float t) {
        float swirl = 0.5f + 0.5f * std::sin(t * 2 * kPi * 2 - kPi / 2);
        return std::pair{0.08f + 0.2f * swirl, 0.55f * swirl};
    });
    for (int i = 0; i < 4; ++i) s.Tone(0.1f + i * 0.2f, 0.08f, 400, 250, 0.15f, 8);
    return Done(s);
}

}  // namespace

AudioClipPtr MakeMalatangSound(const std::string& name) {
    static const std::map<std::string, std::function<AudioClipPtr(const std::string&)>> clips = {
        {"CandyWater", PouringWater},        {"SauceJarSound", SauceGlug},        {"ChilliSound", ShakerRattle},
        {"StoveBtnSound", KnobClick},        {"StoveLightingSound", GasLighting}, {"StoveFireSound", FlameRoar},
        {"BoilingWaterSound", Boiling},      {"VegeMoveInWaterSound", Splash},    {"BowlSelectSound", BowlClink},
        {"SpoonMoveInWaterSound", Sloshing},
    };
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second(name);
}

}  // namespace sizzle
