// The game's sounds: short effects and music synthesised in code, voice lines from text.
#include "game/Art/SoundCatalogue.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <random>
#include <string_view>

#include "engine/core/Math.h"
#include "game/Art/PizzaSounds.h"
#include "game/Art/VoiceLines.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr int kRate = 22050;

std::shared_ptr<AudioClip> Empty(const std::string& name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    clip->samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
    return clip;
}

/// A tone sweep with an attack/decay envelope: the base of the clicks, pops and jingles.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float f0, float f1,
                                float volume = 0.5f) {
    auto clip = Empty(name, seconds);
    size_t n = clip->samples.size();
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        phase += 2 * kPi * (f0 + (f1 - f0) * t) / kRate;
        float env = std::min(1.0f, t * 40) * (1 - t);
        clip->samples[i] = static_cast<float>(std::sin(phase)) * env * volume;
    }
    return clip;
}

/// Adds a plucked note (sine with a touch of its octave, decaying) starting at `at`.
void Pluck(AudioClip& clip, float at, float seconds, float freq, float volume) {
    size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < n && start + i < clip.samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float env = std::min(1.0f, t * 200) * std::exp(-t * 5.0f / seconds);
        float w = 2 * kPi * freq * t;
        clip.samples[start + i] += (std::sin(w) + 0.3f * std::sin(2 * w)) * env * volume;
    }
}

std::shared_ptr<AudioClip> Chime(const std::string& name, std::initializer_list<float> notes,
                                 float step, float tail) {
    auto clip = Empty(name, step * notes.size() + tail);
    float at = 0;
    for (float f : notes) {
        Pluck(*clip, at, step + tail, f, 0.3f);
        at += step;
    }
    return clip;
}

/// A camera shutter: two short filtered noise clicks.
std::shared_ptr<AudioClip> Shutter(const std::string& name) {
    auto clip = Empty(name, 0.3f);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> noise(-1, 1);
    float low = 0;
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float env = std::exp(-t * 60) + (t > 0.12f ? std::exp(-(t - 0.12f) * 45) * 0.8f : 0);
        low += (noise(rng) - low) * 0.35f;
        clip->samples[i] = low * env * 0.7f;
    }
    return clip;
}

/// A speech-like voice line: one voiced syllable per vowel group of `text`, shaped by
/// the vowel's two formants, with a short noise burst for a leading consonant, a gap
/// between words and a falling (or, before "!", rising) pitch over the line.
std::shared_ptr<AudioClip> Speech(const std::string& name, std::string_view text, float pitch) {
    struct Syllable {
        char vowel;
        bool consonant, wordEnd;
    };
    std::vector<Syllable> syllables;
    auto isVowel = [](char c) {
        return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos;
    };
    bool inVowel = false, sawConsonant = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        bool letter = std::isalpha(static_cast<unsigned char>(ch)) || ch == '\'';
        if (!letter) {
            if (!syllables.empty()) syllables.back().wordEnd = true;
            inVowel = sawConsonant = false;
            continue;
        }
        if (isVowel(ch) && !inVowel)
            syllables.push_back({static_cast<char>(std::tolower(ch)), sawConsonant, false});
        inVowel = isVowel(ch);
        sawConsonant = !inVowel;
    }
    constexpr float kSyllable = 0.17f, kGap = 0.06f, kTail = 0.15f;
    float total = kTail;
    for (const Syllable& s : syllables) total += kSyllable + (s.wordEnd ? kGap : 0);
    auto clip = Empty(name, total);

    auto formants = [](char v) -> std::pair<float, float> {
        switch (v) {
            case 'a':
                return {750, 1250};
            case 'e':
                return {500, 1900};
            case 'i':
            case 'y':
                return {320, 2300};
            case 'o':
                return {520, 900};
            default:
                return {360, 800};
        }
    };
    bool exclaim = text.find('!') != std::string_view::npos;
    std::mt19937 rng(static_cast<unsigned>(text.size()));
    std::uniform_real_distribution<float> noise(-1, 1);
    float at = 0;
    double phase = 0;
    for (size_t k = 0; k < syllables.size(); ++k) {
        const Syllable& s = syllables[k];
        auto [f1, f2] = formants(s.vowel);
        float progress = static_cast<float>(k) / std::max<size_t>(1, syllables.size() - 1);
        float f0 =
            pitch * (1.1f - 0.2f * progress + (exclaim && k + 1 == syllables.size() ? 0.25f : 0));
        size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(kSyllable * kRate);
        for (size_t i = 0; i < n && start + i < clip->samples.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            float env = std::min(1.0f, t / 0.015f) * std::min(1.0f, (kSyllable - t) / 0.04f);
            phase += 2 * kPi * f0 * (1 + 0.04f * std::sin(2 * kPi * 5 * t)) / kRate;
            float voiced = 0;
            for (int h = 1; h <= 8; ++h) {
                float fh = f0 * h;
                float gain = std::exp(-std::pow((fh - f1) / 260, 2)) +
                             0.6f * std::exp(-std::pow((fh - f2) / 340, 2)) + 0.08f;
                voiced += gain * static_cast<float>(std::sin(phase * h)) / h;
            }
            float burst = s.consonant && t < 0.025f ? noise(rng) * 0.5f * (1 - t / 0.025f) : 0;
            clip->samples[start + i] = (voiced * 0.35f + burst) * env;
        }
        at += kSyllable + (s.wordEnd ? kGap : 0);
    }
    return clip;
}

/// The menu's music: four bars of a bright chord loop, plucked arpeggios over a bass.
std::shared_ptr<AudioClip> MenuMusic(const std::string& name) {
    constexpr float kBeat = 0.5f;  // 120 beats a minute
    auto clip = Empty(name, 16 * kBeat);
    const float chords[4][3] = {{261.6f, 329.6f, 392.0f},
                                {220.0f, 261.6f, 329.6f},
                                {174.6f, 220.0f, 261.6f},
                                {196.0f, 246.9f, 293.7f}};
    for (int bar = 0; bar < 4; ++bar) {
        for (int beat = 0; beat < 4; ++beat)
            Pluck(*clip, (bar * 4 + beat) * kBeat, kBeat, chords[bar][0] / 2, 0.16f);
        for (int step = 0; step < 8; ++step)
            Pluck(*clip, (bar * 8 + step) * kBeat / 2, kBeat,
                  chords[bar][step % 3] * (step >= 4 ? 2 : 1), 0.09f);
    }
    return clip;
}

using Maker = std::function<AudioClipPtr(const std::string&)>;

const std::map<std::string, Maker>& Catalogue() {
    auto tone = [](float s, float f0, float f1) {
        return [=](const std::string& n) { return Tone(n, s, f0, f1); };
    };
    auto speech = [](const char* text) {
        return [=](const std::string& n) { return Speech(n, text, 230); };
    };
    // Lengths matter: scene switches wait for the button sounds to finish, and the live
    // screen's make button waits for the voice line.
    static const std::map<std::string, Maker> clips = {
        {"NormalBtnSound", tone(0.25f, 660, 880)},
        {"MakeBtnPressSound", tone(0.4f, 520, 1040)},
        {"NextBtnSound", tone(0.3f, 700, 1000)},
        {"LevelsBtnSound", tone(0.3f, 600, 900)},
        {"BtnPopup", tone(0.3f, 420, 1250)},
        {"MessageSound",
         [](const std::string& n) {
             return Chime(n, {1318.5f, 1568.0f}, 0.07f, 0.12f);
         }},
        {"ClaimSound",
         [](const std::string& n) {
             return Chime(n, {523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f, 0.4f);
         }},
        {"CameraSound", Shutter},
        {"VoiceForBurgerSound", speech("Let's cook a juicy Burger!")},
        {"VoiceForPizzaSound", speech("Time to bake a cheesy Pizza!")},
        {"VoiceForTanghuluCandySound", speech("Sweet Tanghulu Candy coming up!")},
        {"VoiceForMalatangSound", speech("Let's heat up some spicy Malatang!")},
        {"VoiceForJuiceSound", speech("Fresh Juice, shake it up!")},
        {"MenuMusic", MenuMusic},
        // Burger station, food-ready scene and eating.
        {"BunItemsPlaceSound", tone(0.3f, 320, 180)},
        {"BurgerDecorationPinSound", tone(0.25f, 1200, 1500)},
        {"BurgerKetchupSound", tone(0.5f, 220, 120)},
        {"FinalSceneSound", tone(2.0f, 520, 1040)},
        {"FinalLiveSceneSound", tone(4.0f, 300, 450)},
        {"CoinsSounds", tone(0.6f, 1200, 1800)},
        {"BiteSound", tone(0.25f, 260, 140)},
        {"CandyBiteSound", tone(0.25f, 900, 600)},
        {"CatHappySound", tone(0.8f, 600, 900)},
        {"DrinkSound", tone(1.0f, 200, 260)},
    };
    return clips;
}

}  // namespace

namespace {

/// A named effect of the sound manager that has no sound of its own yet (the stations
/// still to come): a short sweep whose pitch and length follow from the name, so each
/// one sounds different and every clip a scene sets up is real audio.
AudioClipPtr StandInEffect(const std::string& name) {
    static const std::set<std::string> named = {
#define SIZZLE_CLIP_NAME(clip) #clip,
        SIZZLE_SOUND_CLIPS(SIZZLE_CLIP_NAME)
#undef SIZZLE_CLIP_NAME
    };
    if (!named.count(name)) return nullptr;
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    float f0 = 300.0f + static_cast<float>(h % 900);
    float f1 = f0 * (h & 1 ? 1.5f : 0.6f);
    float seconds = 0.2f + static_cast<float>((h >> 8) % 30) / 100.0f;
    return Tone(name, seconds, f0, f1);
}

}  // namespace

AudioClipPtr MakeClip(const std::string& name) {
    // Generated speech wins; the synthesised voice lines stand in when it is missing.
    if (auto voice = LoadVoiceLine(name)) return voice;
    auto it = Catalogue().find(name);
    if (it != Catalogue().end()) return it->second(name);
    if (auto pizza = MakePizzaClip(name)) return pizza;
    return StandInEffect(name);
}

}  // namespace sizzle
