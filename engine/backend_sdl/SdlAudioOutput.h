// Plays the engine's voices on the default SDL2 audio device.
#pragma once

#include <SDL.h>

#include "engine/audio/AudioOutput.h"
#include "engine/backend_sdl/VoiceMixer.h"

namespace engine {

struct SdlAudioOptions {
    int sampleRate = 44100;  // asked of the device; it may answer with another rate
    int channels = 2;        // 1 or 2; the device may answer with another count
    int bufferFrames = 1024;
};

/// Opens the default output device on construction and closes it on destruction. When no
/// device opens (no sound card, CI) it logs one line and stays silent; every call is then
/// a no-op. The device thread mixes under SDL's device lock, which every call takes
/// briefly. Clips are shared, so a clip lives as long as a voice still plays it.
class SdlAudioOutput final : public AudioOutput {
  public:
    explicit SdlAudioOutput(const SdlAudioOptions& options = {});
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Start(uint32_t voice, AudioClipPtr clip, float offsetSeconds, float volume,
               bool loop) override;
    void Stop(uint32_t voice) override;
    void SetPaused(uint32_t voice, bool paused) override;
    void SetVolume(uint32_t voice, float volume) override;

    /// False when the output fell back to silence.
    bool IsOpen() const { return device_ != 0; }
    int DeviceRate() const { return mixer_.DeviceRate(); }
    int DeviceChannels() const { return mixer_.Channels(); }
    /// Voices still sounding or paused (finished voices drop out as the device plays on).
    int ActiveVoices() const;

  private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    VoiceMixer mixer_;
};

}  // namespace engine
