// Plays clips from an object: one looping or single voice, plus any number of one-shots.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

/// Sound plays on real time (pausing the game's time scale does not pause it). Voices
/// stop when the source is destroyed. Changes to `volume` and `mute` reach the playing
/// voice at the end of the frame.
class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `c` once on top of whatever plays; not affected by Stop of the main voice.
    void PlayOneShot(AudioClipPtr c, float volumeScale = 1);
    bool isPlaying() const;
    /// Play position of the main voice in seconds.
    float time() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    uint32_t voice_ = 0;
    float appliedVolume_ = -1;
};

}  // namespace engine
