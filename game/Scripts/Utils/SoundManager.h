// Every sound of a scene: the six audio channels and the named clips, reached through `instance`.
#pragma once

#include <random>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/Services.h"

namespace sizzle {

// The named clips, as scene data sets them (each scene needs only the clips it uses).
#define SIZZLE_SOUND_CLIPS(X)                                                                        \
    X(NormalBtnSound) X(NextBtnSound) X(LevelsBtnSound) X(MakeBtnPressSound) X(BtnPopup) X(ClaimSound) \
    X(VoiceForBurgerSound) X(VoiceForPizzaSound) X(VoiceForTanghuluCandySound) X(VoiceForMalatangSound) \
    X(VoiceForJuiceSound) X(MessageSound) X(CameraSound)                                             \
    X(BunItemsPlaceSound) X(BurgerDecorationPinSound) X(BurgerKetchupSound)                          \
    X(PizzaDoughSound) X(PizzaSauceSpoonBowlSound) X(PizzaSauceSound) X(PizzaCheeseSound)            \
    X(PizzaSaladSound) X(PizzaOlivesSound) X(OvenBeepSound) X(OvenDoorOpenSound) X(OvenDoorCloseSound) \
    X(OvenSound) X(ItemsPickSound)                                                                   \
    X(CandyStickSound) X(CandyPutOnStick) X(CandyHitOnStick) X(CandySuger) X(CandyWater)             \
    X(CandyWaterMoveSound) X(StoveBtnSound) X(StoveLightingSound) X(StoveFireSound) X(BoilingWaterSound) \
    X(SauceJarSound) X(ChilliSound) X(VegeMoveInWaterSound) X(SpoonMoveInWaterSound) X(BowlSelectSound) \
    X(JuiceGlassSound) X(IceCubeFallingSound) X(FruitsSliceFallingSound) X(JuiceFillingSound)        \
    X(JuiceShakeSound) X(JuiceGlassDecorationSound)                                                  \
    X(FinalSceneSound) X(FinalLiveSceneSound) X(CoinsSounds) X(BiteSound) X(CandyBiteSound)          \
    X(CatHappySound) X(DrinkSound) X(hitPSEffect) X(DropRefusedSound)

/// Each scene has its own copy; creating it makes it `instance`, replacing the previous
/// scene's (already destroyed) copy, and applies the stored "Volume" and "Music" switches
/// to the scene's channels before anything of the scene plays. Loops started in a scene
/// end with it.
class SoundManager : public engine::Behaviour {
public:
    static engine::Ref<SoundManager> instance;

    engine::AudioSource* effectSource = nullptr;
    engine::AudioSource* loopSource = nullptr;
    engine::AudioSource* loop2Source = nullptr;
    engine::AudioSource* effectMessage = nullptr;
    engine::AudioSource* effectShoot = nullptr;
    engine::AudioSource* Bg1Loop = nullptr;
    /// The settings panel's own button sounds. Not one of the five effect channels, so the
    /// open panel (which turns those off) is not silent itself.
    engine::AudioSource* panelSource = nullptr;

#define SIZZLE_CLIP_FIELD(name) engine::AudioClipPtr name;
    SIZZLE_SOUND_CLIPS(SIZZLE_CLIP_FIELD)
#undef SIZZLE_CLIP_FIELD
    std::vector<engine::AudioClipPtr> DragUpDown;
    std::vector<engine::AudioClipPtr> arrayOfCheerUps;

    void Awake() override;

    /// "Volume" is 1: sound effects are on.
    static bool SoundOn();
    /// "Music" is 1: music is on.
    static bool MusicOn();
    /// Puts the effect channels and the music as the stored switches say, for this scene.
    void ApplyStoredSwitches();
    /// Turns the five effect channels on (volume 1, resumed) or off (volume 0, paused).
    void SetEffectChannels(bool on);
    /// Music on: the menu music ("BgSound") everywhere but on the two final screens, where
    /// `Bg1Loop` is heard instead. Music off: both silent, the menu music paused.
    void ApplyMusic(bool on);
    /// A button sound of the settings panel, heard while "Volume" is 1, open panel or not.
    void PlayPanelEffect(const engine::AudioClipPtr& clip);

    void PlayEffect(const engine::AudioClipPtr& clip);
    void PlayShootEffect(const engine::AudioClipPtr& clip);
    /// Starts `clip` looping on the effect channel unless that channel already plays.
    void SingleLoopSoundEffect(const engine::AudioClipPtr& clip);
    void PlayMessageEffect(const engine::AudioClipPtr& clip);
    void PlayLoop(const engine::AudioClipPtr& clip);
    void Play2Loop(const engine::AudioClipPtr& clip);
    void BgLoop(const engine::AudioClipPtr& clip);
    void StopLoop();
    void Stop2Loop();
    void StopBgLoop();
    void PlayDragUpDown();
    void PlayCherUp();

    /// Makes the six channels as children of this object and fills every named clip
    /// from the sound catalogue (what scene data does for each scene).
    void SetUpChannelsAndClips();
    /// Length in seconds of a clip (0 for none).
    static float Length(const engine::AudioClipPtr& clip) { return clip ? clip->Length() : 0.0f; }

private:
    void PlayFromPool(const std::vector<engine::AudioClipPtr>& pool);
    std::mt19937 rng_{Services::Get().RandomSeed()};
};

/// The light-impact haptic pulse, played when the stored "Vibration" switch is 1.
void HapticPulse();
/// A button's feedback: its clip on the effect channel, then the haptic pulse.
void ClickFeedback(const engine::AudioClipPtr& clip);

}  // namespace sizzle
