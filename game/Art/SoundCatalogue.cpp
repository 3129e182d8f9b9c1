// The game's sounds: short effects and music synthesised in code, voice lines from text.
#include "game/Art/SoundCatalogue.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <random>
#include <string_view>

#include "engine/core/Math.h"
#include "game/Art/MalatangSounds.h"
#include "game/Art/PizzaSounds.h"
#include "game/Art/SoundMix.h"
#include "game/Art/TanghuluSounds.h"
#include "game/Art/VoiceLines.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr int kRate = SoundMix::kRate;

// A clip `seconds` long; while measuring it has its length and no samples, so the
// synthesis loops below run zero times.
std::shared_ptr<AudioClip> Empty(const std::string& name, float seconds) { return SoundMix::Blank(name, seconds); }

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

/// The juice station's sounds: glass, ice, fruit, pouring, shaking, sipping and a happy cat.
namespace juice {

float Noise(std::mt19937& rng) { return std::uniform_real_distribution<float>(-1, 1)(rng); }

/// A glass tapped: two bright partials ringing out.
std::shared_ptr<AudioClip> Clink(const std::string& name) {
    auto clip = Empty(name, 0.45f);
    Pluck(*clip, 0, 0.45f, 2637, 0.22f);
    Pluck(*clip, 0.005f, 0.4f, 3951, 0.14f);
    return clip;
}

/// Cubes tumbling in: a clatter of short, bright knocks.
std::shared_ptr<AudioClip> IceClatter(const std::string& name) {
    auto clip = Empty(name, 0.6f);
    std::mt19937 rng(11);
    const float at[] = {0, 0.07f, 0.16f, 0.22f, 0.34f, 0.45f};
    for (float t : at) Pluck(*clip, t, 0.12f, 1800 + 900 * (Noise(rng) + 1), 0.16f);
    return clip;
}

/// A wet slice landing: a falling thump with a little splash.
std::shared_ptr<AudioClip> Plop(const std::string& name) {
    auto clip = Empty(name, 0.35f);
    std::mt19937 rng(5);
    double phase = 0;
    float low = 0;
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        phase += 2 * kPi * (380 - 260 * std::min(1.0f, t * 8)) / kRate;
        low += (Noise(rng) - low) * 0.2f;
        clip->samples[i] = static_cast<float>(std::sin(phase)) * std::exp(-t * 14) * 0.45f + low * std::exp(-t * 25) * 0.3f;
    }
    return clip;
}

/// Juice pouring: soft rushing noise with bubbles, swelling in and dying away.
std::shared_ptr<AudioClip> Pour(const std::string& name) {
    auto clip = Empty(name, 2.2f);
    std::mt19937 rng(3);
    float low = 0;
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        low += (Noise(rng) - low) * 0.08f;
        float bubbles = 0.6f + 0.4f * std::sin(2 * kPi * (7 + 3 * std::sin(t * 5)) * t);
        float env = std::min(1.0f, t * 3) * std::min(1.0f, (2.2f - t) * 2.5f);
        clip->samples[i] = low * bubbles * env * 1.6f;
    }
    return clip;
}

/// A lid, sticker or straw clicked into place.
std::shared_ptr<AudioClip> Snap(const std::string& name) {
    auto clip = Tone(name, 0.25f, 900, 1400, 0.35f);
    Pluck(*clip, 0, 0.08f, 3000, 0.2f);
    return clip;
}

/// The glass shaken: rattling ice at a quick beat for the half second of the shake.
std::shared_ptr<AudioClip> Rattle(const std::string& name) {
    auto clip = Empty(name, 0.5f);
    std::mt19937 rng(9);
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float beat = std::fmod(t, 0.05f) / 0.05f;
        clip->samples[i] = Noise(rng) * std::exp(-beat * 9) * (1 - t * 1.6f) * 0.35f;
    }
    for (int k = 0; k < 8; ++k) Pluck(*clip, k * 0.055f, 0.06f, 2200 + 150 * k, 0.1f);
    return clip;
}

/// Sipping through a straw: slurps and gulps, a second long, made to loop.
std::shared_ptr<AudioClip> Sip(const std::string& name) {
    auto clip = Empty(name, 1.0f);
    std::mt19937 rng(13);
    float low = 0;
    double phase = 0;
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float beat = std::fmod(t, 1.0f / 3) * 3;
        low += (Noise(rng) - low) * 0.3f;
        phase += 2 * kPi * (160 + 120 * beat) / kRate;
        float gulp = beat > 0.55f ? std::sin(static_cast<float>(phase)) * std::sin(kPi * (beat - 0.55f) / 0.45f) : 0;
        float slurp = beat < 0.55f ? low * std::sin(kPi * beat / 0.55f) * 0.5f : 0;
        clip->samples[i] = gulp * 0.4f + slurp;
    }
    return clip;
}

/// A pleased cat: a meow rising and falling, with a purring tremble.
std::shared_ptr<AudioClip> Meow(const std::string& name) {
    auto clip = Empty(name, 0.8f);
    double phase = 0;
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        float t = static_cast<float>(i) / clip->samples.size();
        float f = 520 + 420 * std::sin(kPi * std::min(1.0f, t * 1.3f)) + 15 * std::sin(2 * kPi * 28 * t);
        phase += 2 * kPi * f / kRate;
        float env = std::min(1.0f, t * 12) * (1 - t);
        float voice = std::sin(static_cast<float>(phase)) + 0.5f * std::sin(2 * static_cast<float>(phase)) +
                      0.25f * std::sin(3 * static_cast<float>(phase));
        clip->samples[i] = voice * env * 0.28f;
    }
    return clip;
}

}  // namespace juice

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
        // A held piece let go away from its ring: two falling notes, "uh-oh", as it springs back.
        {"DropRefusedSound",
         [](const std::string& n) {
             return Chime(n, {587.3f, 392.0f}, 0.11f, 0.18f);
         }},
        // The finished dish: a quick rising fanfare.
        {"CheerSound",
         [](const std::string& n) {
             return Chime(n, {784.0f, 987.8f, 1174.7f, 1568.0f, 1975.5f}, 0.08f, 0.5f);
         }},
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
        {"CatHappySound", juice::Meow},
        {"DrinkSound", juice::Sip},
        // Juice station.
        {"JuiceGlassSound", juice::Clink},
        {"IceCubeFallingSound", juice::IceClatter},
        {"FruitsSliceFallingSound", juice::Plop},
        {"JuiceFillingSound", juice::Pour},
        {"JuiceGlassDecorationSound", juice::Snap},
        {"JuiceShakeSound", juice::Rattle},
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

namespace {

/// The clip `make` would give, with its length known now and its samples synthesised when
/// first needed: a scene sets up every clip, and plays few.
AudioClipPtr MakeWhenNeeded(const std::string& name, const Maker& make) {
    std::shared_ptr<AudioClip> clip;
    {
        SoundMix::MeasureOnly measure;
        AudioClipPtr measured = make(name);
        if (!measured) return nullptr;
        clip = std::const_pointer_cast<AudioClip>(measured);
    }
    // A maker that wrote its samples while measuring has nothing left to make.
    if (!clip->samples.empty()) return clip;
    clip->synthesise = [make, name](AudioClip& c) {
        AudioClipPtr full = make(name);
        if (full) c.samples = full->samples;
    };
    return clip;
}

}  // namespace

AudioClipPtr MakeClip(const std::string& name) {
    // Generated speech wins; the synthesised voice lines stand in when it is missing.
    if (auto voice = LoadVoiceLine(name)) return voice;
    // A synthesised clip is the same for every engine of the process: made once, kept.
    static std::mutex lock;
    static std::map<std::string, AudioClipPtr> made;
    std::lock_guard<std::mutex> hold(lock);
    if (auto it = made.find(name); it != made.end()) return it->second;
    AudioClipPtr clip;
    auto it = Catalogue().find(name);
    if (it != Catalogue().end()) {
        clip = MakeWhenNeeded(name, it->second);
    } else {
        // A station's own sounds, each maker answering only for its names.
        static const Maker stations[] = {MakePizzaClip, MakeTanghuluClip, MakeMalatangSound};
        for (const Maker& station : stations)
            if ((clip = MakeWhenNeeded(name, station))) break;
        if (!clip) clip = MakeWhenNeeded(name, StandInEffect);
    }
    if (clip) made[name] = clip;
    return clip;
}

}  // namespace sizzle
