// A synthesised clip being written: its length known at once, its sounds mixed in only when samples are wanted.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace sizzle {

/// Every sound maker writes through a mix. While a `MeasureOnly` is alive on the thread the
/// mix holds no samples: `Count()` is 0, so every loop over samples runs zero times and
/// every call below does nothing, and the clip's `length` is what the samples would give.
/// Code writing samples by index loops to `Count()` (or goes through `Add`), never to a
/// length of its own.
class SoundMix {
public:
    static constexpr int kRate = 22050;

    /// While alive, mixes made on this thread only measure.
    struct MeasureOnly {
        MeasureOnly();
        ~MeasureOnly();
        MeasureOnly(const MeasureOnly&) = delete;
        MeasureOnly& operator=(const MeasureOnly&) = delete;
    };

    /// A silent clip `seconds` long (no samples while measuring), named `name`.
    static std::shared_ptr<engine::AudioClip> Blank(const std::string& name, float seconds);

    SoundMix(const std::string& name, float seconds, unsigned seed);

    std::shared_ptr<engine::AudioClip> clip;
    std::mt19937 rng;

    /// Samples held: the clip's length in samples, or 0 while measuring.
    size_t Count() const { return clip->samples.size(); }
    float& At(size_t i) { return clip->samples[i]; }
    /// Adds `v` to sample `i` when the clip holds it.
    void Add(size_t i, float v) {
        if (i < Count()) clip->samples[i] += v;
    }
    float Noise() { return std::uniform_real_distribution<float>(-1, 1)(rng); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

    /// A tone from `at` for `seconds`, sliding f0 → f1, with a quick attack and an
    /// exponential decay; `square` flattens it to a buzz.
    void Tone(float at, float seconds, float f0, float f1, float volume, float decay = 6, bool square = false);
    /// A decaying sine from `at` to the clip's end whose pitch falls from f0 to f1 (a knock).
    void Knock(float at, float f0, float f1, float decay, float volume);
    /// A short noise click at `at`, fading out over `length`.
    void Click(float at, float length, float volume);
    /// Noise through a one-pole low pass over samples [from, to): `shape(i)` gives sample
    /// i's cut (0..1, lower is darker) and loudness.
    void Filtered(size_t from, size_t to, const std::function<std::pair<float, float>(size_t)>& shape);
    /// Noise from `at` for `seconds`, low-passed by `smooth`, shaped by `envelope(0..1)`.
    void Hiss(float at, float seconds, float smooth, float volume, const std::function<float(float)>& envelope);
    /// Fades the first and last `n` samples (at most half the clip) in and out.
    void FadeEdges(size_t n);
    /// Cross-fades the last `seconds` (at most a third) into the start and drops them, so
    /// the clip loops without a seam; the clip is that much shorter, measured or not.
    void Seamless(float seconds);

private:
    size_t frames_;  // the clip's length in samples, held or not
};

}  // namespace sizzle
