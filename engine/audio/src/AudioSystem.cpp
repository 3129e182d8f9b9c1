// Keeps every playing voice's exact position and mirrors the voices on the audio output.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

// Tracks each voice's position by adding the real time passed to Tick, so playback state is read
// from here and not from the output device. An AudioSource keeps the id of its main voice and
// hands it back for later calls, which are forwarded to output_ under the same id. Once a voice
// has gone its id is no longer found: changes do nothing and queries give false or zero. One-shots
// get voices whose ids the source does not keep.
AudioSystem::Voice* AudioSystem::Find(uint32_t id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(uint32_t id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

uint32_t AudioSystem::Start(const AudioSource& source, AudioClipPtr clip, float volume, bool loop, bool oneShot) {
    if (!clip) return 0;
    uint32_t id = nextId_++;
    // The source pointer is only compared, in StopAll; Tick asks sourceLife instead, so it never
    // reads through a source that is gone.
    voices_.push_back({id, &source, source.Life(), clip, 0, volume, loop, false});
    played_.push_back({clip->name, source.gameObject().name, now_, oneShot, volume});
    // A recent history only, so a long session does not grow.
    if (played_.size() > 2 * kKeptRecords) played_.erase(played_.begin(), played_.end() - kKeptRecords);
    output_.Start(id, clip, 0, volume, loop);
    return id;
}

void AudioSystem::Stop(uint32_t voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    output_.Stop(voice);
    voices_.erase(it);
}

void AudioSystem::StopAll(const AudioSource& source) {
    // The output is told first, while the list still holds the ids.
    for (auto& v : voices_)
        if (v.source == &source) output_.Stop(v.id);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source; }),
                  voices_.end());
}

void AudioSystem::SetPaused(uint32_t voice, bool paused) {
    if (Voice* v = Find(voice)) {
        v->paused = paused;
        output_.SetPaused(voice, paused);
    }
}

void AudioSystem::SetVolume(uint32_t voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        output_.SetVolume(voice, volume);
    }
}

bool AudioSystem::IsPlaying(uint32_t voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

float AudioSystem::Position(uint32_t voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0f;
}

void AudioSystem::Tick(float realDelta, double realNow) {
    now_ = realNow;
    for (auto& v : voices_) {
        if (v.paused) continue;
        v.position += realDelta;
        float len = v.clip->Length();
        // Subtracting the length keeps the overshoot: a 2 s loop at 1.9 s given a 0.3 s tick
        // continues at 0.2 s. A zero length would never leave the inner loop.
        if (v.loop && len > 0)
            while (v.position >= len) v.position -= len;
    }
    // Paused voices are tested too, so they still go when their source dies, the only way a
    // looping voice ends here.
    auto ended = [](const Voice& v) {
        return !v.sourceLife->alive || (!v.loop && v.position >= v.clip->Length());
    };
    for (auto& v : voices_)
        if (ended(v)) output_.Stop(v.id);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), ended), voices_.end());
}

std::vector<std::string> AudioSystem::PlayingClips() const {
    std::vector<std::string> out;
    for (auto& v : voices_)
        if (!v.paused) out.push_back(v.clip->name);
    return out;
}

// ---------------------------------------------------------------- source

namespace {
AudioSystem& Sys() { return Engine::Current().audio(); }
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    if (voice_) Sys().Stop(voice_);
    // Remembered so LateUpdate calls the system only when the wanted volume differs.
    appliedVolume_ = mute ? 0.0f : volume;
    voice_ = clip ? Sys().Start(*this, clip, appliedVolume_, loop, false) : 0;
}

void AudioSource::LateUpdate() {
    float wanted = mute ? 0.0f : volume;
    if (voice_ && wanted != appliedVolume_) {
        Sys().SetVolume(voice_, wanted);
        appliedVolume_ = wanted;
    }
}

void AudioSource::Stop() {
    if (voice_) Sys().Stop(voice_);
    voice_ = 0;
}

void AudioSource::Pause() {
    // voice_ is kept, so UnPause resumes from the held position.
    if (voice_) Sys().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (voice_) Sys().SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(AudioClipPtr c, float volumeScale) {
    // Mute and volume are read once; LateUpdate does not reach a one-shot already started.
    if (c) Sys().Start(*this, std::move(c), mute ? 0.0f : volume * volumeScale, false, true);
}

bool AudioSource::isPlaying() const { return voice_ && Sys().IsPlaying(voice_); }

float AudioSource::time() const { return voice_ ? Sys().Position(voice_) : 0.0f; }

// StopAll matches by source, so it ends one-shots as well as voice_.
void AudioSource::OnDestroy() { Sys().StopAll(*this); }

}  // namespace engine
