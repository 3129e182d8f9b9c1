// A small live scene for the chat and stream-effect tests: camera, sound manager, canvas, streamer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/Art/ArtCatalogue.h"
#include "game/SceneData/LiveShowParts.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "support/EngineFixture.h"

namespace chat_test {

/// A bare engine (no game session) with a streamer scene built on demand; the whole
/// game's live show is `testing_support::LiveShowFixture`.
class StreamerSceneFixture : public testing_support::EngineFixture {
protected:
    engine::SettingsStore store;
    engine::GameObject* canvas = nullptr;
    sizzle::StreamerRig rig;

    void SetUp() override {
        engine->SetStore(&store);
        sizzle::InstallArtCatalogue(engine->resources());
    }

    /// Builds a fresh scene (camera, a SoundManager with every channel and clip, a canvas,
    /// the dressed streamer), lets `place` add what the test needs, and runs the frame in
    /// which the scene starts. Returns the scaled time of that start.
    double StartScene(const std::function<void(engine::GameObject& canvas)>& place, float dt = 1.0f / 60) {
        std::string name = "LiveShow" + std::to_string(++scenes_);
        engine->RegisterScene(name, [this, place](engine::Scene&) {
            sizzle::kit::MakeCamera();
            engine::GameObject::Create("SoundManager").AddComponent<sizzle::SoundManager>().SetUpChannelsAndClips();
            canvas = &sizzle::kit::MakeCanvas("Canvas");
            rig = sizzle::BuildStreamer();
            sizzle::DressStreamer(rig, store);
            place(*canvas);
        });
        engine->LoadScene(name);
        if (engine->time().frame > 0) engine->Frame(dt);  // a load during play lands at the frame's end
        engine->Frame(dt);
        return Now();
    }

    double Now() const { return engine->time().scaledNow; }
    /// Runs frames of `dt` until the scaled clock reaches `t`.
    void RunUntil(double t, float dt = 1.0f / 60) {
        while (Now() < t - 1e-9) engine->Frame(dt);
    }
    /// How many times `clip` was started on the channel `source`.
    int PlayCount(const std::string& clip, const std::string& source) const {
        int n = 0;
        for (const auto& r : engine->audio().Played()) n += r.clip == clip && r.source == source;
        return n;
    }

private:
    int scenes_ = 0;
};

}  // namespace chat_test
