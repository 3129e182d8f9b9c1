// Synthesised clips written through one mix, so measuring a clip's length never synthesises it.
#include "game/Art/SoundMix.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace sizzle {

using namespace engine;

namespace {
// Mixes tones, knocks, clicks and filtered noise into one clip, adding each sound to the samples
// already there. Blank gives the clip either samples or only a length, depending on this
// per-thread count, and the sound methods then loop to Count(), so a measured clip takes the same
// calls without the work. frames_ keeps the intended size either way, which lets Seamless shorten
// both alike. FadeEdges and Seamless rework what has been mixed so far, so they belong after the
// sounds.
thread_local int measuring = 0;
}  // namespace

// A count, not a flag: when one MeasureOnly ends inside another, the thread goes on measuring.
SoundMix::MeasureOnly::MeasureOnly() { ++measuring; }
SoundMix::MeasureOnly::~MeasureOnly() { --measuring; }

std::shared_ptr<AudioClip> SoundMix::Blank(const std::string& name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    const size_t n = static_cast<size_t>(seconds * kRate);
    if (measuring > 0)
        clip->length = static_cast<float>(n) / kRate;  // what Length() reads once the samples exist
    else
        clip->samples.assign(n, 0.0f);
    return clip;
}

SoundMix::SoundMix(const std::string& name, float seconds, unsigned seed)
    : clip(Blank(name, seconds)), rng(seed), frames_(static_cast<size_t>(seconds * kRate)) {}

void SoundMix::Tone(float at, float seconds, float f0, float f1, float volume, float decay, bool square) {
    size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(seconds * kRate);
    double phase = 0;
    for (size_t i = 0; i < n && start + i < Count(); ++i) {
        float t = static_cast<float>(i) / n;
        phase += 2 * kPi * (f0 + (f1 - f0) * t) / kRate;
        float s = static_cast<float>(std::sin(phase));
        if (square) s = s > 0 ? 0.6f : -0.6f;
        // t is a fraction of the tone, so the attack fills its first sixtieth and a decay of 6
        // leaves exp(-6), about 0.25%, at the end, however long the tone is.
        float env = std::min(1.0f, t * 60) * std::exp(-t * decay);
        clip->samples[start + i] += s * env * volume;
    }
}

void SoundMix::Knock(float at, float f0, float f1, float decay, float volume) {
    size_t start = static_cast<size_t>(at * kRate);
    double phase = 0;
    for (size_t i = start; i < Count(); ++i) {
        float t = static_cast<float>(i - start) / kRate;
        float env = std::exp(-t * decay);
        // Here t is in seconds: a decay of 28 stops the loop after ln(1000) / 28, about 0.25 s.
        if (env < 1e-3f) break;
        phase += 2 * kPi * (f1 + (f0 - f1) * std::exp(-t * 30)) / kRate;
        clip->samples[i] += static_cast<float>(std::sin(phase)) * env * volume;
    }
}

void SoundMix::Click(float at, float length, float volume) {
    size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < n && start + i < Count(); ++i)
        clip->samples[start + i] += Noise() * volume * (1 - static_cast<float>(i) / n);
}

void SoundMix::Filtered(size_t from, size_t to, const std::function<std::pair<float, float>(size_t)>& shape) {
    to = std::min(to, Count());
    float low = 0;
    for (size_t i = from; i < to; ++i) {
        auto [cut, loud] = shape(i);
        // A cut of 1 passes the noise unchanged; a smaller one makes low trail behind it, which
        // dulls the sound.
        low += (Noise() - low) * cut;
        clip->samples[i] += low * loud;
    }
}

void SoundMix::Hiss(float at, float seconds, float smooth, float volume, const std::function<float(float)>& envelope) {
    size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(seconds * kRate);
    Filtered(start, start + n, [&](size_t i) {
        return std::pair{smooth, envelope(static_cast<float>(i - start) / n) * volume};
    });
}

void SoundMix::FadeEdges(size_t n) {
    n = std::min(n, Count() / 2);
    for (size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / n;
        clip->samples[i] *= k;
        clip->samples[Count() - 1 - i] *= k;
    }
}

void SoundMix::Seamless(float seconds) {
    size_t n = std::min(frames_ / 3, static_cast<size_t>(seconds * kRate));
    if (Count() == frames_) {
        for (size_t i = 0; i < n; ++i) {
            float k = static_cast<float>(i) / n;
            // Sample 0 becomes the first sample of the dropped tail, the one that used to follow
            // the new last sample, so the wrap is continuous. With 2.3 s and a 0.3 s fade, 50715 -
            // 6615 leaves 44100 samples, exactly 2 s.
            clip->samples[i] = clip->samples[i] * k + clip->samples[frames_ - n + i] * (1 - k);
        }
        clip->samples.resize(frames_ - n);
    }
    frames_ -= n;
    if (clip->samples.empty()) clip->length = static_cast<float>(frames_) / kRate;
}

}  // namespace sizzle
