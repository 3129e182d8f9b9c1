// Where the engine's playing voices are heard: a device (SDL2) or nothing (headless).
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The engine keeps every voice's exact play position itself; an output only mirrors
/// the engine's voices on a device. All calls come from the main thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts (or restarts) voice `voice` with `clip` from `offsetSeconds`.
    virtual void Start(uint32_t voice, AudioClipPtr clip, float offsetSeconds, float volume,
                       bool loop) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetPaused(uint32_t voice, bool paused) = 0;
    virtual void SetVolume(uint32_t voice, float volume) = 0;
};

/// Hears nothing.
class NullAudioOutput final : public AudioOutput {
public:
    void Start(uint32_t, AudioClipPtr, float, float, bool) override {}
    void Stop(uint32_t) override {}
    void SetPaused(uint32_t, bool) override {}
    void SetVolume(uint32_t, float) override {}
};

}  // namespace engine
