// Mixes the engine's playing voices into device frames; knows nothing of the device.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Up to kMaxVoices voices, each a clip played from a position at a volume, looping or
/// not, paused or not, resampled linearly from the clip's rate to the device rate.
/// Not thread-safe: the owner serialises Start/Stop/... against Mix. Mix never frees a
/// clip (a voice that ends keeps its clip until the next Start, Stop or Collect on the
/// owner's thread), so the audio thread never runs a destructor.
class VoiceMixer {
  public:
    static constexpr int kMaxVoices = 32;

    explicit VoiceMixer(int deviceRate = 44100, int channels = 2);

    int DeviceRate() const { return deviceRate_; }
    int Channels() const { return channels_; }

    /// Starts or restarts voice `id`; when every slot is busy the voice started longest
    /// ago gives its slot up. A clip without samples plays nothing.
    void Start(uint32_t id, AudioClipPtr clip, float offsetSeconds, float volume, bool loop);
    void Stop(uint32_t id);
    void SetPaused(uint32_t id, bool paused);
    void SetVolume(uint32_t id, float volume);
    /// Releases the clips of voices that have finished playing.
    void Collect();

    /// Writes `frames` interleaved frames (frames * channels floats) of the mix, clamped
    /// to -1..1. Silence when nothing plays.
    void Mix(float* out, int frames);

    /// Voices that will still produce sound (playing or paused, not finished).
    int ActiveVoices() const;
    bool IsPlaying(uint32_t id) const;

  private:
    struct Voice {
        bool active = false;
        uint32_t id = 0;
        uint64_t serial = 0;
        AudioClipPtr clip;
        double position = 0;  // in clip samples
        double step = 1;      // clip samples per device frame
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };

    Voice* Find(uint32_t id);
    const Voice* Find(uint32_t id) const;

    int deviceRate_;
    int channels_;
    uint64_t nextSerial_ = 1;
    std::array<Voice, kMaxVoices> voices_{};
};

}  // namespace engine
