// A whole game run for a test: services, store and engine on a fresh temporary data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/GameSession.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/RoundTripDate.h"
#include "platform/ads/AdsServices.h"
#include "support/TempDir.h"

namespace testing_support {

/// True when `text` has the stored date's shape exactly: seven fraction digits and the
/// zone offset, as in "2025-01-31T18:05:09.1234567+01:00".
inline bool HasRoundTripShape(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00T00:00:00.0000000+00:00";  // 0 a digit, + a sign
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        const char c = text[i];
        const bool ok = shape[i] == '0' ? c >= '0' && c <= '9' : shape[i] == '+' ? c == '+' || c == '-' : c == shape[i];
        if (!ok) return false;
    }
    return true;
}

/// Stores the day-1 daily reward as claimed at `at` (without its coins), so its popup does
/// not open by itself over the screens a test looks at.
inline void MarkDailyRewardClaimed(engine::SettingsStore& store, sizzle::WallTime at) {
    if (store.HasKey(sizzle::keys::LastClaimTime)) return;
    store.SetString(sizzle::keys::LastClaimTime, sizzle::FormatRoundTrip(at, 0));
    store.SetInt(sizzle::keys::CurrentRewardDay, 2);
}

class GameFixture : public ::testing::Test {
protected:
    TempDir dir;
    engine::LogCapture log;
    engine::NullBackend backend{{1080, 1920}};
    std::unique_ptr<sizzle::GameSession> session;

    /// Options a test may change before StartGame.
    sizzle::SessionOptions options;
    /// The phone's calendar clock for the whole session (the game, its notifications and
    /// analytics); a test moves it to jump days ahead. It does not run by itself.
    sizzle::WallTime wallNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{9};
    /// A fresh install's first daily reward is due at once and its popup covers the menu and
    /// the live screen. Unless a test wants that, the day-1 reward counts as claimed just
    /// before the start (no coins), so the screens under test are not covered.
    bool dailyRewardWaiting = false;

    void TearDown() override { session.reset(); }

    /// Makes the session (with `options`, data in the temp folder) and opens the splash.
    void StartGame() {
        options.dataDir = dir.path();
        if (!options.adsOverrides.count("consentStatus")) options.adsOverrides["consentStatus"] = "3";
        if (!options.clock) options.clock = [this] { return wallNow; };
        session = std::make_unique<sizzle::GameSession>(backend, options);
        if (!dailyRewardWaiting) MarkDailyRewardClaimed(store(), wallNow);
        session->Start();
    }
    engine::Engine& engine() { return session->engine(); }
    engine::SettingsStore& store() { return session->store(); }
    const std::string& Scene() { return engine().ActiveSceneName(); }

    void Run(float seconds) { session->Run(seconds); }
    /// Runs until `scene` is active or `timeout` seconds have passed; true when reached.
    bool RunUntilScene(const std::string& scene, float timeout = 30) {
        for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
            if (Scene() == scene) return true;
            session->Frame(1.0f / 60);
        }
        return Scene() == scene;
    }

    /// Runs until neither the interstitial overlay nor a full-screen ad covers the game (an
    /// ad pauses the game while it shows); true when the screen is clear.
    bool RunUntilNoAdCovers(float timeout = 30) {
        auto covered = [&] {
            auto* manager = sizzle::MobAdsNetwork::instance.Get();
            bool overlay = manager && manager->AdPanal && manager->AdPanal->activeSelf();
            return overlay || session->ads().screen.IsBusy();
        };
        for (int i = 0; i < static_cast<int>(timeout * 60) && covered(); ++i) session->Frame(1.0f / 60);
        return !covered();
    }

    /// The screen point at the centre of the active button named `name`, if there is one.
    std::optional<engine::Vec2> ButtonPoint(const std::string& name) {
        engine::GameObject* obj = nullptr;
        for (engine::GameObject* o : engine().AllObjects())
            if (o->name == name && o->GetComponent<engine::Button>()) obj = o;
        if (!obj) return std::nullopt;
        auto* rt = obj->GetComponent<engine::RectTransform>();
        auto* canvas = rt ? rt->canvas() : nullptr;
        if (!canvas) return std::nullopt;
        return canvas->CanvasToScreen(rt->CanvasCenter());
    }
    /// Presses the active button named `name` with a pointer down and up at its centre.
    bool Press(const std::string& name) {
        std::optional<engine::Vec2> screen = ButtonPoint(name);
        if (!screen) return false;
        Tap(*screen);
        return true;
    }
    /// Finger `finger` (0 is the first one down) does `kind` at `screen`; one frame runs.
    void Touch(engine::InputEvent::Kind kind, int finger, engine::Vec2 screen) {
        engine().input().Inject({kind, finger, screen});
        session->Frame(1.0f / 60);
    }
    void Tap(engine::Vec2 screen) {
        engine().input().Inject({engine::InputEvent::Kind::PointerDown, 0, screen});
        session->Frame(1.0f / 60);
        engine().input().Inject({engine::InputEvent::Kind::PointerUp, 0, screen});
        session->Frame(1.0f / 60);
    }
};

}  // namespace testing_support
