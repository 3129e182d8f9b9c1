// Keeps every playing voice's exact position and mirrors the voices on the audio output.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;

/// One record per clip started, for tests and diagnostics.
struct PlayRecord {
    std::string clip;
    std::string source;   // the source object's name
    double realTime = 0;  // when it started
    bool oneShot = false;
    float volume = 1;
};

class AudioSystem {
public:
    explicit AudioSystem(AudioOutput& output) : output_(output) {}

    uint32_t Start(const AudioSource& source, AudioClipPtr clip, float volume, bool loop, bool oneShot);
    void Stop(uint32_t voice);
    void StopAll(const AudioSource& source);
    void SetPaused(uint32_t voice, bool paused);
    void SetVolume(uint32_t voice, float volume);
    bool IsPlaying(uint32_t voice) const;
    float Position(uint32_t voice) const;
    /// Advances positions by real time and ends the voices that reached their end.
    void Tick(float realDelta, double realNow);

    /// The clips started lately, oldest first: at least the last kKeptRecords (at most
    /// twice as many; a round of play starts some sixty, so this is several rounds).
    const std::vector<PlayRecord>& Played() const { return played_; }
    static constexpr size_t kKeptRecords = 512;
    /// Names of the clips that are playing now.
    std::vector<std::string> PlayingClips() const;

private:
    struct Voice {
        uint32_t id;
        const AudioSource* source;
        std::shared_ptr<LifeFlag> sourceLife;
        AudioClipPtr clip;
        float position = 0, volume = 1;
        bool loop = false, paused = false;
    };
    Voice* Find(uint32_t id);
    const Voice* Find(uint32_t id) const;
    AudioOutput& output_;
    std::vector<Voice> voices_;
    std::vector<PlayRecord> played_;
    uint32_t nextId_ = 1;
    double now_ = 0;
};

}  // namespace engine
