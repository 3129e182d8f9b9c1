// Mixes the engine's playing voices into device frames; knows nothing of the device.
#include "engine/backend_sdl/VoiceMixer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Plays clips from a fixed array of slots, adding them into one interleaved buffer with the same
// sample on each channel. A slot is empty without a clip, sounding or paused while active, and
// finished when it holds a clip but is no longer active. Start fills a slot, Mix advances its
// position and clears the active flag at the clip's end, and Stop or Collect empties it.
VoiceMixer::VoiceMixer(int deviceRate, int channels)
    : deviceRate_(deviceRate > 0 ? deviceRate : 44100), channels_(std::clamp(channels, 1, 8)) {}

// Matches on the clip, not the active flag, so a finished voice is still found until it is
// collected, and the default id 0 of an empty slot never matches.
VoiceMixer::Voice* VoiceMixer::Find(uint32_t id) {
    for (auto& v : voices_) {
        if (v.clip && v.id == id) return &v;
    }
    return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::Find(uint32_t id) const {
    return const_cast<VoiceMixer*>(this)->Find(id);
}

void VoiceMixer::Start(uint32_t id, AudioClipPtr clip, float offsetSeconds, float volume,
                       bool loop) {
    Voice* slot = Find(id);
    if (!slot) {
        for (auto& v : voices_) {
            if (!v.clip) {
                slot = &v;
                break;
            }
        }
    }
    // Finished voices still holding a clip are reused only when no slot is empty, and before any
    // active voice is cut off.
    if (!slot) {
        for (auto& v : voices_) {
            if (!v.active) {
                slot = &v;
                break;
            }
        }
    }
    if (!slot) {
        slot =
            &*std::min_element(voices_.begin(), voices_.end(),
                               [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
        spdlog::debug("VoiceMixer: all {} voices busy; voice {} replaces the oldest", kMaxVoices,
                      id);
    }
    *slot = Voice{};
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;

    const double length = static_cast<double>(clip->samples.size());
    double position = std::max(0.0, static_cast<double>(offsetSeconds)) * clip->sampleRate;
    // With 2000 samples at 1000 Hz, an offset of 2.5 s gives 2500: a loop wraps to 500, a one-shot
    // leaves its slot empty.
    if (loop) position = std::fmod(position, length);
    if (position >= length) return;  // started past its end: nothing left to hear

    slot->active = true;
    slot->id = id;
    slot->serial = nextSerial_++;
    slot->clip = std::move(clip);
    slot->position = position;
    // A 22050 Hz clip on a 44100 Hz device steps 0.5, so each sample spans two frames.
    slot->step = static_cast<double>(slot->clip->sampleRate) / deviceRate_;
    slot->volume = std::max(0.0f, volume);
    slot->loop = loop;
}

void VoiceMixer::Stop(uint32_t id) {
    if (Voice* v = Find(id)) *v = Voice{};
}

void VoiceMixer::SetPaused(uint32_t id, bool paused) {
    if (Voice* v = Find(id)) v->paused = paused;
}

void VoiceMixer::SetVolume(uint32_t id, float volume) {
    if (Voice* v = Find(id)) v->volume = std::max(0.0f, volume);
}

// Paused voices stay active, so their clips are kept.
void VoiceMixer::Collect() {
    for (auto& v : voices_) {
        if (!v.active && v.clip) v = Voice{};
    }
}

int VoiceMixer::ActiveVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

bool VoiceMixer::IsPlaying(uint32_t id) const {
    const Voice* v = Find(id);
    return v && v->active && !v->paused;
}

void VoiceMixer::Mix(float* out, int frames) {
    const int channels = channels_;
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    for (auto& v : voices_) {
        if (!v.active || v.paused) continue;
        const auto& s = v.clip->samples;
        const size_t n = s.size();
        const double length = static_cast<double>(n);
        for (int f = 0; f < frames; ++f) {
            const size_t i = static_cast<size_t>(v.position);
            const float t = static_cast<float>(v.position - static_cast<double>(i));
            // The sample after the last one is the first again when looping, silence otherwise,
            // so a loop has no click at its seam.
            const float next = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : 0.0f);
            // At position 3.25 this is s[3] plus a quarter of the way to s[4].
            const float sample = (s[i] + (next - s[i]) * t) * v.volume;
            float* frame = out + static_cast<size_t>(f) * channels;
            for (int c = 0; c < channels; ++c) frame[c] += sample;
            v.position += v.step;
            if (v.position >= length) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                // Keeps the position below the length, so s[i] stays in range even when one step
                // exceeds a very short clip; 100.25 in 100 samples becomes 0.25.
                v.position = std::fmod(v.position, length);
            }
        }
    }
    // Clamped only after all voices are summed, so slot order does not shape the limit: 0.8 + 0.6
    // - 0.5 gives 0.9, not 0.5.
    for (size_t i = 0, total = static_cast<size_t>(frames) * channels; i < total; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace engine
