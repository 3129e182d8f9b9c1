// The malatang station's own sounds: water, sauce, chilli, the stove, boiling, splashes, the bowl and the spoon.
#include "game/Art/MalatangSounds.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "engine/core/Math.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr int kRate = 22050;

/// A clip being written: `seconds` long, filled sample by sample.
struct Synth {
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>();
    std::mt19937 rng;
    Synth(const std::string& name, float seconds, unsigned seed) : rng(seed) {
        clip->name = name;
        clip->sampleRate = kRate;
        clip->samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
    }
    size_t size() const { return clip->samples.size(); }
    float Noise() { return std::uniform_real_distribution<float>(-1, 1)(rng); }
    float Unit() { return std::uniform_real_distribution<float>(0, 1)(rng); }
    void Add(size_t i, float v) {
        if (i < size()) clip->samples[i] += v;
    }
    /// A damped sine "blip" (a bubble, a clink) at `at` seconds.
    void Blip(float at, float seconds, float f0, float f1, float volume, float decay = 6) {
        size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(seconds * kRate);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / n;
            phase += 2 * kPi * (f0 + (f1 - f0) * t) / kRate;
            float env = std::min(1.0f, t * 60) * std::exp(-t * decay);
            Add(start + i, static_cast<float>(std::sin(phase)) * env * volume);
        }
    }
    /// Noise through a one-pole low-pass whose cut and loudness follow `shape(t)` (0..1 of the clip).
    void Noise(const std::function<std::pair<float, float>(float)>& shape, size_t from = 0, size_t to = 0) {
        if (to == 0 || to > size()) to = size();
        float low = 0;
        for (size_t i = from; i < to; ++i) {
            auto [cut, volume] = shape(static_cast<float>(i) / size());
            low += cut * (Noise() - low);
            Add(i, low * volume);
        }
    }
    AudioClipPtr Done() {
        // Loops and effects both end at silence: no click at the seam.
        size_t fade = std::min<size_t>(size() / 10, kRate / 100);
        for (size_t i = 0; i < fade; ++i) {
            float k = static_cast<float>(i) / fade;
            clip->samples[i] *= k;
            clip->samples[size() - 1 - i] *= k;
        }
        return clip;
    }
};

/// Water pouring from a jug: a steady splashy hiss that swells and fades.
AudioClipPtr PouringWater(const std::string& n) {
    Synth s(n, 1.6f, 11);
    s.Noise([](float t) {
        float env = std::min(1.0f, t * 8) * std::min(1.0f, (1 - t) * 5);
        return std::pair{0.35f + 0.1f * std::sin(t * 90), 0.5f * env};
    });
    for (int i = 0; i < 14; ++i) s.Blip(0.1f + s.Unit() * 1.3f, 0.06f, 700 + s.Unit() * 500, 1400, 0.12f);
    return s.Done();
}

/// The jar: the lid pops, then thick sauce glugs out.
AudioClipPtr SauceGlug(const std::string& n) {
    Synth s(n, 1.3f, 12);
    s.Blip(0, 0.08f, 1800, 600, 0.4f, 10);
    for (int i = 0; i < 5; ++i) s.Blip(0.25f + i * 0.2f, 0.16f, 160 + i * 15, 320, 0.45f, 5);
    s.Noise([](float t) { return std::pair{0.08f, t > 0.2f ? 0.2f * (1 - t) : 0.0f}; });
    return s.Done();
}

/// The chilli shaker rattling: quick bursts of gritty noise.
AudioClipPtr ShakerRattle(const std::string& n) {
    Synth s(n, 0.9f, 13);
    s.Noise([](float t) {
        float beat = std::fmod(t * 9, 1.0f);
        return std::pair{0.9f, beat < 0.35f ? 0.45f * (1 - beat / 0.35f) : 0.0f};
    });
    return s.Done();
}

/// The knob: a short plastic click.
AudioClipPtr KnobClick(const std::string& n) {
    Synth s(n, 0.16f, 14);
    s.Noise([](float t) { return std::pair{0.95f, t < 0.15f ? 0.8f * (1 - t / 0.15f) : 0.0f}; });
    s.Blip(0, 0.1f, 900, 500, 0.3f, 12);
    return s.Done();
}

/// The igniter: three ticks, then the gas catching with a whoosh.
AudioClipPtr GasLighting(const std::string& n) {
    Synth s(n, 1.1f, 15);
    for (int i = 0; i < 3; ++i)
        s.Noise([](float) { return std::pair{1.0f, 0.7f}; }, static_cast<size_t>((0.05f + i * 0.12f) * kRate),
                static_cast<size_t>((0.065f + i * 0.12f) * kRate));
    s.Noise([](float t) {
        if (t < 0.38f) return std::pair{0.1f, 0.0f};
        float u = (t - 0.38f) / 0.62f;
        return std::pair{0.05f + 0.3f * (1 - u), 0.9f * std::min(1.0f, u * 6) * (1 - u)};
    });
    return s.Done();
}

/// A gas flame burning: a soft low roar (loops).
AudioClipPtr FlameRoar(const std::string& n) {
    Synth s(n, 2.0f, 16);
    s.Noise([](float t) { return std::pair{0.04f, 0.9f + 0.1f * std::sin(t * 2 * kPi * 3)}; });
    return s.Done();
}

/// Water at the boil: a bed of hiss with bubbles popping all over it (loops).
AudioClipPtr Boiling(const std::string& n) {
    Synth s(n, 2.0f, 17);
    s.Noise([](float) { return std::pair{0.2f, 0.08f}; });
    for (int i = 0; i < 40; ++i) s.Blip(s.Unit() * 1.9f, 0.05f + s.Unit() * 0.04f, 300 + s.Unit() * 500, 900 + s.Unit() * 600, 0.22f, 8);
    return s.Done();
}

/// A vegetable dropping into the soup: a plop and a splash.
AudioClipPtr Splash(const std::string& n) {
    Synth s(n, 0.5f, 18);
    s.Blip(0, 0.12f, 600, 180, 0.5f, 7);
    s.Noise([](float t) { return std::pair{0.5f * (1 - t) + 0.05f, 0.5f * std::exp(-t * 7)}; });
    return s.Done();
}

/// A ceramic bowl set down: a bright clink with a ring.
AudioClipPtr BowlClink(const std::string& n) {
    Synth s(n, 0.5f, 19);
    s.Blip(0, 0.5f, 2350, 2340, 0.3f, 7);
    s.Blip(0, 0.4f, 3520, 3500, 0.18f, 9);
    s.Blip(0.015f, 0.3f, 1760, 1750, 0.15f, 9);
    return s.Done();
}

/// A spoon swirling through the soup: slow sloshes.
AudioClipPtr Sloshing(const std::string& n) {
    Synth s(n, 0.9f, 20);
    s.Noise([](float t) {
        float swirl = 0.5f + 0.5f * std::sin(t * 2 * kPi * 2 - kPi / 2);
        return std::pair{0.08f + 0.2f * swirl, 0.55f * swirl};
    });
    for (int i = 0; i < 4; ++i) s.Blip(0.1f + i * 0.2f, 0.08f, 400, 250, 0.15f, 8);
    return s.Done();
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
