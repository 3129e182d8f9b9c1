// The mixer behind the audio device: volume, resampling, loops, pauses and voice limits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend_sdl/VoiceMixer.h"

namespace engine {
namespace {

AudioClipPtr Clip(std::vector<float> samples, int rate = 44100) {
    auto c = std::make_shared<AudioClip>();
    c->name = "test";
    c->sampleRate = rate;
    c->samples = std::move(samples);
    return c;
}

// The buffer is filled with 99 first, so a sample the mixer leaves unwritten shows up as a wrong
// value and cannot pass for silence.
std::vector<float> Mix(VoiceMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * m.Channels(), 99.0f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, VolumeScalesAndEveryChannelGetsTheSample) {
    VoiceMixer m(44100, 2);
    m.Start(1, Clip(std::vector<float>(100, 0.5f)), 0, 0.5f, false);
    const auto out = Mix(m, 4);
    // Sample 0.5 times volume 0.5 gives 0.25, and a volume of 2 below gives 1.0, so volume may
    // amplify as well as reduce.
    for (float v : out) EXPECT_FLOAT_EQ(v, 0.25f);
    m.SetVolume(1, 2.0f);
    for (float v : Mix(m, 4)) EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST(VoiceMixer, ResamplesLinearlyFromTheClipRate) {
    VoiceMixer m(44100, 1);
    m.Start(7, Clip({0.0f, 0.2f, 0.4f, 0.6f}, 22050), 0, 1, false);
    // A 22050 Hz clip in a 44100 Hz mix advances half a sample per frame, so frame 1 lies midway
    // between 0.0 and 0.2 and reads 0.1. Frame 7 is halfway past the last sample and fades from
    // 0.6 towards silence, giving 0.3.
    const auto out = Mix(m, 10);
    const std::vector<float> want = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.0f, 0.0f};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(out[i], want[i], 1e-5f) << "frame " << i;
    EXPECT_EQ(m.ActiveVoices(), 0) << "the clip ended";
}

TEST(VoiceMixer, LoopsWrapAndOffsetsStartPartWay) {
    VoiceMixer m(1000, 1);
    m.Start(1, Clip({0.1f, 0.2f, 0.3f}, 1000), 0.001f, 1, true);  // from the second sample
    const auto out = Mix(m, 7);
    const std::vector<float> want = {0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(out[i], want[i], 1e-5f) << "frame " << i;
    EXPECT_TRUE(m.IsPlaying(1));

    // Five seconds at 1000 Hz is sample 5000 of a two-sample clip; without looping there is
    // nothing left to play.
    m.Start(2, Clip({0.5f, 0.5f}, 1000), 5.0f, 1, false);  // starts past its end
    EXPECT_FALSE(m.IsPlaying(2));
    m.Start(3, Clip({0.5f, 0.5f}, 1000), 5.0f, 1, true);  // a loop wraps the offset
    EXPECT_TRUE(m.IsPlaying(3));
}

TEST(VoiceMixer, PauseHoldsThePositionAndStopSilences) {
    VoiceMixer m(1000, 1);
    m.Start(1, Clip({0.1f, 0.2f, 0.3f, 0.4f}, 1000), 0, 1, false);
    EXPECT_NEAR(Mix(m, 1)[0], 0.1f, 1e-6f);
    m.SetPaused(1, true);
    EXPECT_FALSE(m.IsPlaying(1));
    // A paused voice is not playing but still occupies its slot, which is why the two queries
    // disagree here.
    EXPECT_EQ(m.ActiveVoices(), 1);
    for (float v : Mix(m, 3)) EXPECT_EQ(v, 0.0f);
    m.SetPaused(1, false);
    // The three silent frames did not advance the voice, so it goes on with the second sample.
    EXPECT_NEAR(Mix(m, 1)[0], 0.2f, 1e-6f);
    m.Stop(1);
    EXPECT_EQ(m.ActiveVoices(), 0);
    EXPECT_EQ(Mix(m, 1)[0], 0.0f);
}

TEST(VoiceMixer, VoicesAddUpClampAndTheOldestMakesRoom) {
    VoiceMixer m(1000, 1);
    auto loud = Clip(std::vector<float>(10, 0.9f), 1000);
    m.Start(1, loud, 0, 1, true);
    m.Start(2, loud, 0, 1, true);
    // 0.9 + 0.9 would be 1.8; the sum is held at 1.0.
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 1.0f);

    // This starts exactly kMaxVoices new voices on top of the two already looping, so ids 1 and 2
    // have to give way. Looping matters: no voice can free its slot by ending on its own.
    for (uint32_t id = 3; id < 3 + VoiceMixer::kMaxVoices; ++id) m.Start(id, loud, 0, 0.01f, true);
    EXPECT_EQ(m.ActiveVoices(), VoiceMixer::kMaxVoices);
    EXPECT_FALSE(m.IsPlaying(1));
    EXPECT_FALSE(m.IsPlaying(2));
    EXPECT_TRUE(m.IsPlaying(3));
    EXPECT_TRUE(m.IsPlaying(2 + VoiceMixer::kMaxVoices));
}

TEST(VoiceMixer, FinishedVoicesKeepTheirClipUntilCollected) {
    VoiceMixer m(1000, 1);
    auto clip = Clip({0.5f}, 1000);
    m.Start(1, clip, 0, 1, false);
    Mix(m, 4);
    EXPECT_EQ(m.ActiveVoices(), 0);
    // One count is the local pointer and the other is still held by the mixer, although the voice
    // has ended.
    EXPECT_EQ(clip.use_count(), 2) << "the audio thread must not free a clip";
    m.Collect();
    EXPECT_EQ(clip.use_count(), 1);
    m.Start(2, Clip({}, 1000), 0, 1, false);  // no samples: nothing to hear
    m.Start(3, nullptr, 0, 1, false);
    EXPECT_EQ(m.ActiveVoices(), 0);
}

}  // namespace
}  // namespace engine
