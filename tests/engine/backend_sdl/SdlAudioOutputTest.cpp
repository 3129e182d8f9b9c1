// The device output on SDL's dummy audio driver (or with no device at all).
#include <gtest/gtest.h>

#include <memory>

#include "SdlTestSupport.h"
#include "engine/backend_sdl/SdlAudioOutput.h"

namespace engine {
namespace {

AudioClipPtr Tone(float seconds, int rate = 22050) {
    auto c = std::make_shared<AudioClip>();
    c->name = "tone";
    c->sampleRate = rate;
    c->samples.resize(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = (i / 50) % 2 ? 0.3f : -0.3f;
    return c;
}

TEST(SdlAudioOutput, StartsPausesAndStopsVoicesOnTheDevice) {
    test::UseDummyDrivers();
    SdlAudioOutput out;
    if (!out.IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
    auto music = Tone(2.0f);
    out.Start(1, music, 0, 0.8f, true);
    out.Start(2, Tone(1.0f, 44100), 0.5f, 1, false);
    EXPECT_EQ(out.ActiveVoices(), 2);
    out.SetPaused(1, true);
    out.SetVolume(1, 0.2f);
    EXPECT_EQ(out.ActiveVoices(), 2);
    out.Stop(2);
    EXPECT_EQ(out.ActiveVoices(), 1);
    out.Start(3, nullptr, 0, 1, false);
    out.Stop(99);
    EXPECT_EQ(out.ActiveVoices(), 1);
    // The device thread really mixes: a short one-shot runs out on its own.
    out.Start(4, Tone(0.05f), 0, 1, false);
    EXPECT_EQ(out.ActiveVoices(), 2);
    for (int waited = 0; waited < 2000 && out.ActiveVoices() > 1; waited += 10) SDL_Delay(10);
    EXPECT_EQ(out.ActiveVoices(), 1);
    // Destroyed with the loop still playing: the clip outlives the device thread.
}

TEST(SdlAudioOutput, BackendHandsOutItsOutputAndASilentOneWhenAskedTo) {
    test::UseDummyDrivers();
    SdlBackend withSound(SdlBackendOptions{.offscreen = true, .width = 90, .height = 160});
    withSound.Audio().Start(1, Tone(0.2f), 0, 1, false);
    EXPECT_NE(dynamic_cast<SdlAudioOutput*>(&withSound.Audio()), nullptr);

    SdlBackend silent(
        SdlBackendOptions{.offscreen = true, .width = 90, .height = 160, .audio = false});
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(&silent.Audio()), nullptr);
    silent.Audio().Start(1, Tone(0.2f), 0, 1, false);
}

}  // namespace
}  // namespace engine
