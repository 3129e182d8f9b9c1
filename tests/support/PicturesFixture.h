// A whole game session drawn by the real renderer off screen, for tests that look at what a player sees.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "game/GameSession.h"
#include "support/GameFixture.h"
#include "support/Picture.h"

namespace testing_support {

/// Starts the session on a fresh temporary data folder with no ads (nothing covers the
/// pictures) and runs it to the main menu. A test may set `size` and override
/// `BeforeStart` (called with the session made, before it starts).
class PicturesFixture : public ::testing::Test {
protected:
    TempDir dir;
    engine::LogCapture log;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<sizzle::GameSession> session;
    int width = 0, height = 0;  ///< the picture's size; 0: the backend's own
    /// As GameFixture's: unless set, the first daily reward counts as claimed at the start.
    bool dailyRewardWaiting = false;
    /// Ad simulator settings applied over the fixture's own (consent obtained, no fill).
    std::map<std::string, std::string> adsSettings;

    virtual void BeforeStart() {}

    void SetUp() override {
        engine::SdlBackendOptions o;
        o.offscreen = true;
        o.audio = false;
        if (width > 0) o.width = width;
        if (height > 0) o.height = height;
        backend = std::make_unique<engine::SdlBackend>(o);
        sizzle::SessionOptions so;
        so.dataDir = dir.path();
        so.adsOverrides["consentStatus"] = "3";
        so.adsOverrides["fillRate"] = "0";  // no ad covers the pictures
        so.adsOverrides["secondNetworkSupported"] = "false";
        for (auto& [key, value] : adsSettings) so.adsOverrides[key] = value;
        session = std::make_unique<sizzle::GameSession>(*backend, so);
        if (!dailyRewardWaiting) MarkDailyRewardClaimed(session->store(), std::chrono::system_clock::now());
        BeforeStart();
        session->Start();
        for (int i = 0; i < 600 && session->engine().ActiveSceneName() != "0_MainMenu"; ++i) session->Frame(1.0f / 60);
    }
    /// The picture as last drawn.
    Picture Drawn() {
        Picture p;
        p.w = backend->Viewport().w;
        p.h = backend->Viewport().h;
        p.rgba = backend->ReadPixels();
        return p;
    }

    void TearDown() override {
        session.reset();
        backend.reset();
    }
};

}  // namespace testing_support
