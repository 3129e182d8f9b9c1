// A whole game run that has reached the main menu, with the looks a live-show test needs.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "tests/support/GameFixture.h"

namespace testing_support {

/// The menu and live-screen tests' fixture (live show, rewards, ads, the bot's errands).
class LiveShowFixture : public GameFixture {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    /// A fresh install (or the keys in `stored`, written before the splash) up to the
    /// main menu's first frame.
    void OpenMenu(std::vector<std::pair<std::string, int>> stored = {}) {
        StartGame();
        for (auto& [key, value] : stored) store().SetInt(key, value);
        ASSERT_TRUE(RunUntilScene("0_MainMenu"));
        Frames(2);
    }
    /// From the menu, through the go-live button and the loading screen, to the live
    /// screen's first frame; returns the real time the live screen was loaded.
    double GoLive() {
        EXPECT_TRUE(Press("StartLiveBtn"));
        EXPECT_TRUE(RunUntilScene("1_LiveScreen"));
        double loadedAt = engine().time().realNow;
        Frames(1);
        return loadedAt;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(kFrame);
    }
    bool RunUntil(const std::function<bool()>& done, float timeout = 30) {
        for (int i = 0; i < static_cast<int>(timeout * 60) && !done(); ++i) session->Frame(kFrame);
        return done();
    }

    /// An object of the loaded scenes by name, inactive ones included.
    engine::GameObject* Object(const std::string& name) {
        for (engine::GameObject* o : engine().AllObjects(true))
            if (o->name == name) return o;
        return nullptr;
    }
    bool Shown(const std::string& name) {
        engine::GameObject* o = Object(name);
        return o && o->activeInHierarchy();
    }
    engine::Button* ButtonNamed(const std::string& name) {
        engine::GameObject* o = Object(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    template <typename T>
    T* Find() {
        return engine().FindObjectOfType<T>(true);
    }
    std::string SpriteOf(const std::string& name) {
        engine::GameObject* o = Object(name);
        auto* sr = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
        return sr && sr->sprite ? sr->sprite->name : "";
    }

    /// Real times at which `clip` started playing.
    std::vector<double> PlayedAt(const std::string& clip) {
        std::vector<double> at;
        for (const engine::PlayRecord& r : engine().audio().Played())
            if (r.clip == clip) at.push_back(r.realTime);
        return at;
    }
    const engine::PlayRecord* LastPlay(const std::string& clip) {
        const auto& played = engine().audio().Played();
        for (auto it = played.rbegin(); it != played.rend(); ++it)
            if (it->clip == clip) return &*it;
        return nullptr;
    }
    /// Custom events named `name` sent so far.
    std::vector<platform::AnalyticsEvent> Events(const std::string& name) {
        std::vector<platform::AnalyticsEvent> out;
        for (const auto& e : session->analytics().Events())
            if (e.kind == platform::AnalyticsEventKind::Custom && e.name == name) out.push_back(e);
        return out;
    }
    static std::string Param(const platform::AnalyticsEvent& e, const std::string& key) {
        for (auto& [k, v] : e.params)
            if (k == key) return v;
        return "";
    }
};

}  // namespace testing_support
