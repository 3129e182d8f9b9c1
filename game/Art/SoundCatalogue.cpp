// The game's sounds: short effects and music synthesised in code, voice lines from text.
#include "game/Art/SoundCatalogue.h"

#include <cmath>
#include <map>

#include "engine/core/Math.h"
#include "game/Art/VoiceLines.h"

namespace sizzle {

using namespace engine;

namespace {

/// A tone sweep with an attack/decay envelope: the base of the clicks, pops and jingles.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float f0, float f1, float volume = 0.5f) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = 22050;
    size_t n = static_cast<size_t>(seconds * clip->sampleRate);
    clip->samples.resize(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        float f = f0 + (f1 - f0) * t;
        phase += 2 * kPi * f / clip->sampleRate;
        float env = std::min(1.0f, t * 40) * (1 - t);
        clip->samples[i] = static_cast<float>(std::sin(phase)) * env * volume;
    }
    return clip;
}

}  // namespace

AudioClipPtr MakeClip(const std::string& name) {
    if (auto voice = LoadVoiceLine(name)) return voice;
    // Lengths matter: scene switches wait for the button sounds to finish.
    static const std::map<std::string, std::pair<float, std::pair<float, float>>> tones = {
        {"NormalBtnSound", {0.25f, {660, 880}}},  {"MakeBtnPressSound", {0.4f, {520, 1040}}},
        {"NextBtnSound", {0.3f, {700, 1000}}},    {"LevelsBtnSound", {0.3f, {600, 900}}},
        // Burger station, food-ready scene and eating.
        {"BunItemsPlaceSound", {0.3f, {320, 180}}},    {"BurgerDecorationPinSound", {0.25f, {1200, 1500}}},
        {"BurgerKetchupSound", {0.5f, {220, 120}}},    {"BtnPopup", {0.2f, {800, 1200}}},
        {"FinalSceneSound", {2.0f, {520, 1040}}},      {"FinalLiveSceneSound", {4.0f, {300, 450}}},
        {"CoinsSounds", {0.6f, {1200, 1800}}},         {"BiteSound", {0.25f, {260, 140}}},
        {"CandyBiteSound", {0.25f, {900, 600}}},       {"CatHappySound", {0.8f, {600, 900}}},
        {"DrinkSound", {1.0f, {200, 260}}},
        {"MessageSound", {0.18f, {1250, 1600}}},  {"CameraSound", {0.22f, {2400, 900}}},
    };
    if (auto it = tones.find(name); it != tones.end())
        return Tone(name, it->second.first, it->second.second.first, it->second.second.second);
    return nullptr;
}

}  // namespace sizzle
