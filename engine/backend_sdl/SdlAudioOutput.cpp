// Plays the engine's voices on the default SDL2 audio device.
#include "engine/backend_sdl/SdlAudioOutput.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/backend_sdl/QuietStderr.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput(const SdlAudioOptions& options) {
    // The sound servers and ALSA print their own probing notes while SDL looks for a
    // device; the outcome is told below in one line, so they are kept off the terminal.
    bool initialised = false;
    {
        QuietStderr quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!initialised) {
        spdlog::warn("SdlAudioOutput: no audio ({}); sound is off", SDL_GetError());
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = options.sampleRate == 22050 ? 22050 : 44100;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(options.channels == 1 ? 1 : 2);
    want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 256, 8192));
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The format stays float (SDL converts if the hardware wants another); rate and
    // channel count are taken as the device gives them and the mixer adapts.
    {
        QuietStderr quiet;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    }
    if (device_ == 0) {
        spdlog::warn("SdlAudioOutput: no audio device opened ({}); sound is off", SDL_GetError());
        return;
    }
    mixer_ = VoiceMixer(have.freq, have.channels);
    spdlog::info("SdlAudioOutput: {} Hz, {} channel(s), {} frames per buffer", have.freq,
                 have.channels, have.samples);
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    auto& mixer = static_cast<SdlAudioOutput*>(self)->mixer_;
    mixer.Mix(reinterpret_cast<float*>(stream),
              bytes / static_cast<int>(sizeof(float) * mixer.Channels()));
}

void SdlAudioOutput::Start(uint32_t voice, AudioClipPtr clip, float offsetSeconds, float volume,
                           bool loop) {
    if (device_ == 0) return;
    if (!clip) {
        spdlog::warn("SdlAudioOutput: voice {} started without a clip; ignored", voice);
        return;
    }
    clip->Samples();  // a clip made on first use is made here, before the device thread sees it
    SDL_LockAudioDevice(device_);
    mixer_.Collect();
    mixer_.Start(voice, std::move(clip), offsetSeconds, volume, loop);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Stop(uint32_t voice) {
    if (device_ == 0) return;
    // The clip is released here under the lock, on the main thread, never in the callback.
    SDL_LockAudioDevice(device_);
    mixer_.Stop(voice);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetPaused(uint32_t voice, bool paused) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_.SetPaused(voice, paused);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetVolume(uint32_t voice, float volume) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_.SetVolume(voice, volume);
    SDL_UnlockAudioDevice(device_);
}

int SdlAudioOutput::ActiveVoices() const {
    if (device_ == 0) return 0;
    SDL_LockAudioDevice(device_);
    const int n = mixer_.ActiveVoices();
    SDL_UnlockAudioDevice(device_);
    return n;
}

}  // namespace engine
