// The tanghulu station's sounds: each one audible and its own, the fire and the boiling long seamless loops.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Art/SoundCatalogue.h"

using namespace engine;
using namespace sizzle;

TEST(TanghuluSounds, EveryStationClipIsItsOwnAudibleSoundAndTheBurningAndBoilingLoopSmoothly) {
    const std::vector<std::string> names = {"CandyStickSound", "CandyPutOnStick", "CandyHitOnStick", "CandySuger",
                                            "CandyWater",      "StoveBtnSound",   "StoveLightingSound",
                                            "StoveFireSound",  "BoilingWaterSound", "CandyWaterMoveSound"};
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = MakeClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->Length(), 0.1f);
        float peak = 0;
        for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << "audible";
        EXPECT_LE(peak, 1.0f) << "not clipped";
        clips.push_back(clip);
    }
    for (size_t a = 0; a < clips.size(); ++a)
        for (size_t b = a + 1; b < clips.size(); ++b)
            EXPECT_NE(clips[a]->Samples(), clips[b]->Samples()) << names[a] << " sounds as " << names[b];
    // The loops run for as long as the stove burns and the syrup boils: no click where they wrap.
    for (const char* loop : {"StoveFireSound", "BoilingWaterSound"}) {
        SCOPED_TRACE(loop);
        AudioClipPtr clip = MakeClip(loop);
        EXPECT_GT(clip->Length(), 1.5f);
        EXPECT_LT(std::fabs(clip->Samples().back() - clip->Samples().front()), 0.1f);
    }
}
