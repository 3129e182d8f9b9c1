// The record of clips started: tests read the latest plays, and a long session does not make it grow.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlayHistoryTest : public testing_support::EngineFixture {};

}  // namespace

TEST_F(PlayHistoryTest, HoldsTheLatestPlaysInOrderAndStaysWithinItsBound) {
    AudioSource* source = nullptr;
    LoadScene([&](Scene&) { source = &GameObject::Create("Speaker").AddComponent<AudioSource>(); });
    Frames(1);
    // Many sessions' worth of short pops, a few a frame as a busy scene plays them.
    const size_t kept = AudioSystem::kKeptRecords, total = 5 * kept + 3;
    for (size_t i = 0; i < total; ++i) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = "Pop" + std::to_string(i);
        clip->length = 0.02f;
        source->PlayOneShot(clip);
        if (i % 4 == 3) Frames(1);
        ASSERT_LE(engine->audio().Played().size(), 2 * kept) << "after " << i + 1 << " plays";
    }
    const auto& played = engine->audio().Played();
    ASSERT_GE(played.size(), kept);
    // The held records are the latest ones, oldest first, with none missing between.
    for (size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(played[i].clip, "Pop" + std::to_string(total - played.size() + i));
    EXPECT_EQ(played.back().source, "Speaker");
}
