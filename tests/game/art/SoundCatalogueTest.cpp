// The synthesised sounds: made when first played, yet as long as they sound from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Art/SoundCatalogue.h"
#include "game/Scripts/Utils/SoundManager.h"

using namespace sizzle;

TEST(SoundCatalogue, EveryClipKnowsItsLengthBeforeItsSamplesAndKeepsItAfter) {
    std::vector<std::string> names = {"MenuMusic"};
#define SIZZLE_CLIP_NAME(clip) names.push_back(#clip);
    SIZZLE_SOUND_CLIPS(SIZZLE_CLIP_NAME)
#undef SIZZLE_CLIP_NAME
    for (const std::string& name : names) {
        auto clip = MakeClip(name);
        ASSERT_TRUE(clip) << name;
        // Scene switches wait for a button's sound: the length must be right before it plays.
        const float before = clip->Length();
        EXPECT_GT(before, 0.05f) << name;
        const auto& samples = clip->Samples();
        ASSERT_FALSE(samples.empty()) << name << " has no sound";
        EXPECT_FLOAT_EQ(clip->Length(), before) << name << " changed length when it was made";
        EXPECT_FLOAT_EQ(static_cast<float>(samples.size()) / clip->sampleRate, before) << name;
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.01f) << name << " is silent";
        // Spoken lines are read from the voice folder each time; the synthesised ones are shared.
        if (name.rfind("VoiceFor", 0) != 0) {
            EXPECT_EQ(MakeClip(name), clip) << name << " is made once and shared";
        }
    }
}
