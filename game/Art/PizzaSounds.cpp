// The pizza station's sounds: rolling, spoon and sauce, cheese, toppings, the oven's door, fan and beep, a caught vegetable.
#include "game/Art/PizzaSounds.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "game/Art/SoundMix.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr int kRate = SoundMix::kRate;

/// The pin rolling over dough: a soft, dark rumble swelling with each push.
AudioClipPtr Dough(const std::string& name) {
    SoundMix m(name, 0.9f, 11);
    m.Hiss(0, 0.9f, 0.04f, 2.2f, [](float t) { return std::sin(kPi * t) * (0.6f + 0.4f * std::sin(2 * kPi * 3 * t)); });
    for (int i = 0; i < 3; ++i) m.Tone(0.05f + i * 0.28f, 0.2f, 95, 80, 0.18f, 8);
    return m.clip;
}

/// The spoon knocking on the ceramic bowl: two bright clinks and a small slurp.
AudioClipPtr SpoonBowl(const std::string& name) {
    SoundMix m(name, 0.7f, 12);
    m.Tone(0, 0.25f, 2350, 2300, 0.25f, 14);
    m.Tone(0.16f, 0.3f, 3120, 3080, 0.18f, 14);
    m.Hiss(0.35f, 0.3f, 0.2f, 0.3f, [](float t) { return std::sin(kPi * t); });
    m.Tone(0.38f, 0.25f, 300, 520, 0.12f, 5);
    return m.clip;
}

/// Sauce spread with the back of the spoon: a wet, bubbly squish.
AudioClipPtr Sauce(const std::string& name) {
    SoundMix m(name, 0.8f, 13);
    m.Hiss(0, 0.8f, 0.12f, 0.5f, [](float t) { return std::sin(kPi * t); });
    for (int i = 0; i < 7; ++i) {
        float at = m.Uniform(0.02f, 0.65f), f = m.Uniform(180, 420);
        m.Tone(at, 0.09f, f, f * 1.8f, 0.14f, 10);
    }
    return m.clip;
}

/// Grated cheese falling: a long shower of tiny ticks.
AudioClipPtr Cheese(const std::string& name) {
    SoundMix m(name, 2.0f, 14);
    for (int i = 0; i < 160; ++i) {
        float at = m.Uniform(0, 1.95f);
        m.Hiss(at, 0.012f, 0.7f, m.Uniform(0.15f, 0.4f), [](float t) { return 1 - t; });
    }
    m.Hiss(0, 2.0f, 0.5f, 0.05f, [](float t) { return std::sin(kPi * t); });
    return m.clip;
}

/// Fresh vegetables tossed on: a crisp, leafy rustle in three bursts.
AudioClipPtr Salad(const std::string& name) {
    SoundMix m(name, 0.6f, 15);
    for (int i = 0; i < 3; ++i)
        m.Hiss(i * 0.17f, 0.16f, 0.6f, 0.45f, [](float t) { return std::min(1.0f, t * 8) * (1 - t); });
    m.Tone(0.02f, 0.08f, 1800, 1500, 0.08f, 20);
    return m.clip;
}

/// Olives and toppings dropped one by one: three soft plops.
AudioClipPtr Olives(const std::string& name) {
    SoundMix m(name, 0.5f, 16);
    for (int i = 0; i < 3; ++i) m.Tone(i * 0.13f, 0.12f, 620 - i * 60, 210, 0.35f, 9);
    return m.clip;
}

/// The oven door swinging open: a metal creak and a low clunk as it drops.
AudioClipPtr DoorOpen(const std::string& name) {
    SoundMix m(name, 0.65f, 17);
    m.Tone(0, 0.45f, 170, 260, 0.16f, 2, true);
    m.Hiss(0, 0.45f, 0.3f, 0.12f, [](float t) { return std::sin(kPi * t); });
    m.Tone(0.45f, 0.2f, 110, 70, 0.5f, 10);
    return m.clip;
}

/// The door shut: a heavy thunk with a latch click.
AudioClipPtr DoorClose(const std::string& name) {
    SoundMix m(name, 0.5f, 18);
    m.Tone(0, 0.35f, 95, 60, 0.6f, 9);
    m.Hiss(0, 0.05f, 0.8f, 0.4f, [](float t) { return 1 - t; });
    m.Tone(0.12f, 0.04f, 2600, 2400, 0.2f, 25);
    return m.clip;
}

/// The oven baking (looped): a fan's steady hum and the hiss of hot air.
AudioClipPtr OvenHum(const std::string& name) {
    SoundMix m(name, 2.0f, 19);
    const float f = 110;
    for (size_t i = 0; i < m.Count(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float w = 2 * kPi * f * t;
        m.clip->samples[i] = (std::sin(w) * 0.12f + std::sin(2 * w) * 0.06f + std::sin(3 * w) * 0.03f) *
                             (0.9f + 0.1f * std::sin(2 * kPi * 4 * t));
    }
    m.Hiss(0, 2.0f, 0.15f, 0.12f, [](float) { return 1.0f; });
    return m.clip;
}

/// The timer going off: three sharp electronic beeps.
AudioClipPtr Beep(const std::string& name) {
    SoundMix m(name, 0.9f, 20);
    for (int i = 0; i < 3; ++i) m.Tone(i * 0.25f, 0.15f, 1760, 1760, 0.3f, 0.5f, true);
    return m.clip;
}

/// A vegetable landing in the basket: a bright rising pop.
AudioClipPtr Pick(const std::string& name) {
    SoundMix m(name, 0.3f, 21);
    m.Tone(0, 0.12f, 700, 1400, 0.35f, 5);
    m.Tone(0.08f, 0.2f, 1760, 1760, 0.2f, 8);
    return m.clip;
}

}  // namespace

AudioClipPtr MakePizzaClip(const std::string& name) {
    static const std::map<std::string, std::function<AudioClipPtr(const std::string&)>> clips = {
        {"PizzaDoughSound", Dough},     {"PizzaSauceSpoonBowlSound", SpoonBowl}, {"PizzaSauceSound", Sauce},
        {"PizzaCheeseSound", Cheese},   {"PizzaSaladSound", Salad},              {"PizzaOlivesSound", Olives},
        {"OvenDoorOpenSound", DoorOpen}, {"OvenDoorCloseSound", DoorClose},      {"OvenSound", OvenHum},
        {"OvenBeepSound", Beep},        {"ItemsPickSound", Pick},
    };
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second(name);
}

}  // namespace sizzle
