// Fuzz target: any file as a voice line's WAV; the reader gives a clip that plays or none, never a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzScratch.h"
#include "game/Art/VoiceLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto file = fuzzing::ScratchFolder() / "VoiceForBurgerSound.wav";
    fuzzing::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const engine::AudioClipPtr clip = sizzle::ReadWav(file, "VoiceForBurgerSound");
    if (!clip) return 0;
    // A clip it gives has samples, a rate the mixer takes and values a speaker can play.
    if (clip->samples.empty() || clip->sampleRate < 4000 || clip->sampleRate > 192000) std::abort();
    for (float s : clip->samples) {
        if (!std::isfinite(s) || s < -1.0f || s > 1.0f) std::abort();
    }
    return 0;
}
