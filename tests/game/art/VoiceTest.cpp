// The streamer's spoken lines: generated speech is read back as clips with their real length.
#include <fstream>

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
