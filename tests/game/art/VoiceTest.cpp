// The streamer's spoken lines: generated speech is read back as clips with their real length.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Art/SoundCatalogue.h"
#include "game/Art/VoiceLines.h"
#include "support/GameFixture.h"

using namespace sizzle;

TEST(VoiceLines, EveryDishHasASpokenLineOfNaturalLength) {
    for (const char* name : {"VoiceForBurgerSound", "VoiceForPizzaSound", "VoiceForTanghuluCandySound",
                             "VoiceForMalatangSound", "VoiceForJuiceSound"}) {
        auto clip = MakeClip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.8f) << name;
        EXPECT_LT(clip->Length(), 6.0f) << name;
        float peak = 0;
        for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << name << " is silent";
    }
}

TEST(VoiceLines, BrokenSoundFilesAreRefusedWithALogLine) {
    testing_support::TempDir dir;
    engine::LogCapture log;
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string header = std::string("RIFF") + std::string(4, '\0') + "WAVE";
    std::string fmtFloat = "fmt " + std::string("\x10\0\0\0", 4) + std::string("\x03\0\x01\0", 4) + std::string(12, '\0');
    for (const Case& c : {Case{"empty", ""}, Case{"text", "hello, not a sound"}, Case{"no data", header},
                          Case{"float samples", header + fmtFloat}}) {
        auto file = dir.path() / "bad.wav";
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_FALSE(ReadWav(file, "Bad")) << c.name;
    }
    EXPECT_EQ(log.Count("is unusable"), 4);
}

namespace {

std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<int>(v & 0xFFFF)) + Le16(static_cast<int>(v >> 16)); }

/// A mono IMA ADPCM WAVE file as the browser build packs its voices: one block of `block`
/// bytes (header and codes), `frames` in the fact chunk.
std::string AdpcmWav(const std::string& block, uint32_t frames, int channels = 1) {
    const std::string fmt = Le16(0x11) + Le16(channels) + Le32(22050) + Le32(11100) + Le16(static_cast<int>(block.size())) +
                            Le16(4) + Le16(2) + Le16(static_cast<int>((block.size() - 4) * 2 + 1));
    const std::string chunks = "fmt " + Le32(static_cast<uint32_t>(fmt.size())) + fmt + "fact" + Le32(4) + Le32(frames) +
                               "data" + Le32(static_cast<uint32_t>(block.size())) + block;
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

}  // namespace

TEST(VoiceLines, AdpcmVoicesDecodeToTheSamplesTheirCodesSpell) {
    testing_support::TempDir dir;
    // First sample 1000 at the smallest step (7). Code 4 adds a step, code 12 takes one
    // away; each code 4 grows the step two places in the table (7, 9, 11, 13), code 0 shrinks
    // it one: 1000, +7 = 1007, +10 (9 + 9/8) = 1017, -12 (11 + 11/8) = 1005, +1 (13/8) = 1006.
    // The fact chunk cuts the padding code after them.
    const std::string block = Le16(1000) + std::string("\0\0\x44\x0C\x00", 5);
    auto file = dir.path() / "voice.wav";
    std::ofstream(file, std::ios::binary) << AdpcmWav(block, 5);
    auto clip = ReadWav(file, "Voice");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 22050);
    std::vector<int> got;
    for (float s : clip->samples) got.push_back(static_cast<int>(std::lround(s * 32768)));
    EXPECT_EQ(got, (std::vector<int>{1000, 1007, 1017, 1005, 1006}));

    engine::LogCapture log;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << AdpcmWav(block, 5, 2);
    EXPECT_FALSE(ReadWav(file, "Voice")) << "stereo ADPCM is not what the build makes";
    EXPECT_EQ(log.Count("is unusable"), 1);
}
