// One run of the game: the phone services, the stored state and the engine, wired together.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "game/ConsentFormView.h"
#include "game/CoverGate.h"
#include "platform/notifications/WallClock.h"

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace platform {
class MainThreadQueue;
class AdsServices;
class AnalyticsSdk;
class Haptics;
class LocalNotifications;
class Browser;
}  // namespace platform

namespace sizzle {

struct SessionOptions {
    /// Where the store, logs, analytics events and simulator settings live. Empty keeps
    /// everything in memory (tests that do not care about files).
    std::filesystem::path dataDir;
    /// Simulator settings given on the command line, applied over "ads-sim.json".
    std::map<std::string, std::string> adsOverrides;
    /// Remote configuration file; empty uses "remote-config.json" in the data folder.
    std::filesystem::path remoteConfigFile;
    bool offline = false;
    unsigned seed = 1;
    /// Whether the game's own random choices (the catch game's drops, the wheels) follow
    /// `seed` too, so a repeated run shows the same pictures (tests, the bot's runs, a run
    /// given a seed); false draws them afresh each time, as a player's game does.
    bool repeatableGame = true;
    /// The phone's calendar clock, shared by the game, the notifications and analytics.
    /// Empty reads the system clock.
    platform::WallClock clock;
    /// The app was opened by tapping the notification with this id; -1 when not.
    int openedFromNotification = -1;
    /// The system is a desktop: no runtime permissions and no power service, so the
    /// reward's permission steps are left out.
    bool desktopSystem = false;
};

/// Owns everything a run needs. The backend is the caller's and must outlive the session.
/// Construction registers the scenes and services; Start opens the start scene.
class GameSession {
public:
    GameSession(engine::Backend& backend, SessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Loads "SplashScene".
    void Start();
    /// One frame of `dt` real seconds: the services' callbacks first, then the engine; then
    /// any unsaved change of the store is saved if the last save is 2 s old. While a
    /// full-screen ad is on the ad screen the game is paused as on a phone: the time scale
    /// is 0 and the app's pause event has been raised; its close restores both.
    void Frame(float dt);
    /// Frames of `dt` until `seconds` of real time have passed.
    void Run(float seconds, float dt = 1.0f / 60);
    /// Tells the game it is closing and saves the store.
    void Shutdown();

    /// The notice on screen while progress is not being saved (the store's SaveProblem);
    /// null while it is.
    const engine::Text* SaveProblemNotice() const { return saveNotice_.Get(); }
    /// The toast of the last notification shown while the game runs, for a few seconds
    /// after it fired; null otherwise.
    const engine::Text* NotificationToast() const { return toast_.Get(); }

    engine::Engine& engine() { return *engine_; }
    engine::SettingsStore& store() { return *store_; }
    platform::MainThreadQueue& queue() { return *queue_; }
    platform::AdsServices& ads() { return *ads_; }
    platform::AnalyticsSdk& analytics() { return *analytics_; }
    platform::Haptics& haptics() { return *haptics_; }
    platform::LocalNotifications& notifications() { return *notifications_; }
    platform::Browser& browser() { return *browser_; }
    const SessionOptions& options() const { return options_; }

private:
    /// Keeps the notice of SaveProblemNotice in step with the store.
    void ShowSaveProblem();
    /// Keeps the toast of a notification shown while the game runs on screen for its time.
    void ShowNotificationToast();

    SessionOptions options_;
    std::unique_ptr<platform::MainThreadQueue> queue_;
    std::unique_ptr<platform::AdsServices> ads_;
    std::unique_ptr<platform::AnalyticsSdk> analytics_;
    std::unique_ptr<platform::Haptics> haptics_;
    std::unique_ptr<platform::LocalNotifications> notifications_;
    std::unique_ptr<platform::Browser> browser_;
    std::unique_ptr<engine::SettingsStore> store_;
    /// The backend as the engine sees it: no key or touch under an ad or the consent form.
    std::unique_ptr<CoverGate> gate_;
    std::unique_ptr<engine::Engine> engine_;
    void PauseWhileAdShows();
    ConsentFormView consentForm_;

    engine::Ref<engine::Text> saveNotice_;
    engine::Ref<engine::GameObject> toastCanvas_;
    engine::Ref<engine::Text> toast_;
    std::string toastText_;
    double toastUntil_ = 0;
    /// Real seconds a notification's toast stays on screen.
    static constexpr double kToastSeconds = 3.0;
    bool shutDown_ = false;
    bool pausedForAd_ = false;
    float scaleBeforeAd_ = 1;
    double lastSave_ = 0;
    /// Unsaved changes reach the disk at most this many real seconds after they were made.
    static constexpr double kSaveEverySeconds = 2.0;
    /// Drawn above every canvas of every scene.
    static constexpr int kSaveNoticeOrder = 1000;
};

}  // namespace sizzle
