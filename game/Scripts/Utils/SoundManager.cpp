// Every sound of a scene: the six audio channels and the named clips, reached through `instance`.
#include "game/Scripts/Utils/SoundManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Services.h"
#include "platform/haptics/Haptics.h"

namespace sizzle {

using namespace engine;

// Sends each kind of sound to its own audio source, so that a loop, a message and a burst of
// effects do not take each other's place. Awake turns the stored switches into volume and pause
// state, which means the channels have to exist before it runs. Most play calls never read a
// switch and rely on that state, while PlayPanelEffect asks for it on each call. The menu music
// belongs to a separate object, and ApplyMusic chooses between it and Bg1Loop by the active scene.
Ref<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
    instance = this;
    // Scene data has made the channels by now and nothing of the scene has started: the
    // switches hold from the scene's first sound on, with or without a settings popup.
    ApplyStoredSwitches();
}

// Only a stored 1 counts as on; 0, 2 or -1 all read as off.
bool SoundManager::SoundOn() { return Engine::Current().store().GetInt("Volume") == 1; }
bool SoundManager::MusicOn() { return Engine::Current().store().GetInt("Music") == 1; }

void SoundManager::ApplyStoredSwitches() {
    SetEffectChannels(SoundOn());
    ApplyMusic(MusicOn());
}

// PlayEffect and the loop calls do not check the switch, so the zero volume is what keeps a clip
// started later quiet. Pausing as well lets a running loop go on from its place when sound
// returns.
void SoundManager::SetEffectChannels(bool on) {
    for (AudioSource* channel : {effectSource, loopSource, loop2Source, effectMessage, effectShoot}) {
        if (!channel) continue;
        channel->volume = on ? 1.0f : 0.0f;
        if (on)
            channel->UnPause();
        else
            channel->Pause();
    }
}

namespace {

// Looked up on each call and never kept, since a scene may have no such object; both callers then
// do nothing.
AudioSource* MenuMusic() {
    GameObject* bgSound = GameObject::Find("BgSound");
    return bgSound ? bgSound->GetComponent<AudioSource>() : nullptr;
}

void SilenceMenuMusic() {
    if (AudioSource* music = MenuMusic()) {
        music->volume = 0;
        music->Pause();
    }
}

void ResumeMenuMusic() {
    AudioSource* music = MenuMusic();
    if (!music) return;
    music->volume = 1;
    // Applying the switches again while the music runs must not start the tune over.
    if (music->isPlaying()) return;
    // A source that was never started has nothing to resume.
    if (music->time() > 0)
        music->UnPause();
    else
        music->Play();
}

}  // namespace

void SoundManager::ApplyMusic(bool on) {
    const std::string& scene = Engine::Current().ActiveSceneName();
    bool finalScreens = scene == "FinalScene" || scene == "7_LiveScreen";
    if (on && !finalScreens)
        ResumeMenuMusic();
    else
        SilenceMenuMusic();
    // Only the volume changes here, so a clip begun by BgLoop is not restarted when music is
    // switched back on. With music on in "7_LiveScreen" this gives 1 and the menu music is
    // silenced; in other scenes, apart from "FinalScene", it is the reverse.
    if (Bg1Loop) Bg1Loop->volume = on && finalScreens ? 1.0f : 0.0f;
}

void SoundManager::PlayPanelEffect(const AudioClipPtr& clip) {
    if (panelSource && clip && SoundOn()) panelSource->PlayOneShot(clip);
}

void SoundManager::SetUpChannelsAndClips() {
    auto channel = [this](const char* name, bool loop) {
        auto& obj = GameObject::Create(name, gameObject());
        auto& src = obj.AddComponent<AudioSource>();
        src.loop = loop;
        return &src;
    };
    effectSource = channel("effectSource", false);
    loopSource = channel("loopSource", true);
    loop2Source = channel("loop2Source", true);
    effectMessage = channel("effectMessage", false);
    effectShoot = channel("effectShoot", false);
    Bg1Loop = channel("Bg1Loop", true);
    panelSource = channel("panelSource", false);
// The field's name is also the key of the clip, so renaming a field changes which clip is loaded.
#define SIZZLE_CLIP_LOAD(name) name = Resources::LoadClip(#name);
    SIZZLE_SOUND_CLIPS(SIZZLE_CLIP_LOAD)
#undef SIZZLE_CLIP_LOAD
    DragUpDown = {BunItemsPlaceSound, ItemsPickSound};
    // The pools copy the clip pointers, so they are filled after the loads; earlier they would
    // hold only empty ones.
    arrayOfCheerUps = {CatHappySound, ClaimSound};
}

void SoundManager::PlayEffect(const AudioClipPtr& clip) {
    if (effectSource && clip) effectSource->PlayOneShot(clip);
}

void SoundManager::PlayShootEffect(const AudioClipPtr& clip) {
    if (effectShoot && clip) effectShoot->PlayOneShot(clip);
}

void SoundManager::SingleLoopSoundEffect(const AudioClipPtr& clip) {
    if (!effectSource || !clip) return;
    effectSource->clip = clip;
    if (!effectSource->isPlaying()) effectSource->Play();
}

void SoundManager::PlayMessageEffect(const AudioClipPtr& clip) {
    if (!effectMessage || !clip) return;
    effectMessage->clip = clip;
    if (!effectMessage->isPlaying()) effectMessage->Play();
}

namespace {
void Restart(AudioSource* src, const AudioClipPtr& clip) {
    if (!src) return;
    src->clip = clip;
    src->Play();
}
// Dropping the clip too leaves nothing on the channel for a later UnPause to bring back.
void Silence(AudioSource* src) {
    if (!src) return;
    src->Stop();
    src->clip = nullptr;
}
}  // namespace

void SoundManager::PlayLoop(const AudioClipPtr& clip) { Restart(loopSource, clip); }
void SoundManager::Play2Loop(const AudioClipPtr& clip) { Restart(loop2Source, clip); }
void SoundManager::BgLoop(const AudioClipPtr& clip) { Restart(Bg1Loop, clip); }
void SoundManager::StopLoop() { Silence(loopSource); }
void SoundManager::Stop2Loop() { Silence(loop2Source); }
void SoundManager::StopBgLoop() { Silence(Bg1Loop); }

void SoundManager::PlayFromPool(const std::vector<AudioClipPtr>& pool) {
    if (pool.empty()) {
        spdlog::warn("Sound pool is empty on '{}'; nothing to play", gameObject().name);
        return;
    }
    // Both ends are included: a pool of two draws 0 or 1. An empty pool would wrap size() - 1 to a
    // huge index, hence the early return above.
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    PlayEffect(pool[pick(rng_)]);
    PlayEffect(hitPSEffect);
}

void SoundManager::PlayDragUpDown() { PlayFromPool(DragUpDown); }
void SoundManager::PlayCherUp() { PlayFromPool(arrayOfCheerUps); }

void HapticPulse() {
    if (Engine::Current().store().GetInt(keys::Vibration, 0) != 1) return;
    if (auto* h = Services::Get().haptics) h->PlayLightImpact();
}

void ClickFeedback(const AudioClipPtr& clip) {
    // Without a live manager the click is silent, but the pulse still follows.
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(clip);
    HapticPulse();
}

}  // namespace sizzle
