// Measuring a station's sound gives its exact length and synthesises nothing, whichever station makes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Art/MalatangSounds.h"
#include "game/Art/PizzaSounds.h"
#include "game/Art/SoundMix.h"
#include "game/Art/TanghuluSounds.h"
#include "game/Scripts/Utils/SoundManager.h"

using namespace sizzle;

// Each station's maker is asked for every listed clip, first while measuring and then for real,
// and the two answers are compared. The test has no list of which station owns which clip: a null
// answer tells it.
TEST(SoundMix, AStationClipMeasuredHasNoSamplesAndTheLengthItsSoundWillHave) {
    using Maker = std::function<engine::AudioClipPtr(const std::string&)>;
    const std::vector<std::pair<const char*, Maker>> stations = {
        {"pizza", MakePizzaClip}, {"tanghulu", MakeTanghuluClip}, {"malatang", MakeMalatangSound}};
    std::vector<std::string> names;
// The list macro calls this for each clip, turning its name into a string.
#define SIZZLE_CLIP_NAME(clip) names.push_back(#clip);
    SIZZLE_SOUND_CLIPS(SIZZLE_CLIP_NAME)
#undef SIZZLE_CLIP_NAME
    for (const auto& [station, make] : stations) {
        int made = 0;
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(station) + " " + name);
            engine::AudioClipPtr measured;
            {
                // The guard covers just this block, so the second call to make, after the brace,
                // synthesises samples as usual.
                SoundMix::MeasureOnly measure;
                measured = make(name);
            }
            if (!measured) continue;
            ++made;
            EXPECT_TRUE(measured->samples.empty()) << "synthesised while only its length was asked";
            const engine::AudioClipPtr full = make(name);
            ASSERT_TRUE(full);
            ASSERT_FALSE(full->samples.empty());
            // The loops are cut shorter to wrap without a seam; the measure follows them.
            EXPECT_FLOAT_EQ(measured->Length(), full->Length());
        }
        // Skipped names prove nothing, so without this floor a maker that returned null for every
        // name would pass.
        EXPECT_GE(made, 5) << station << " answers for its own sounds";
    }
}
