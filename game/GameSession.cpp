// One run of the game: the phone services, the stored state and the engine, wired together.
#include "game/GameSession.h"

#include <set>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/SceneData/SceneKit.h"
#include "game/SceneData/Scenes.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Services.h"
#include "platform/ads/AdsServices.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/browser/Browser.h"
#include "platform/common/MainThreadQueue.h"
#include "platform/haptics/Haptics.h"
#include "platform/notifications/LocalNotifications.h"

namespace sizzle {

namespace {

/// `line` as the toast can draw it: without the signs beyond the basic plane (the reminders'
/// gift and other pictographs, which the game's font has no picture for and would draw as
/// empty boxes), without a joiner or emoji selector left behind, and without the space
/// that stood after a leading sign.
std::string DrawableLine(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0) {
            i += 4;
            continue;
        }
        if (line.compare(i, 3, "\xEF\xB8\x8F") == 0 || line.compare(i, 3, "\xE2\x80\x8D") == 0) {
            i += 3;
            continue;
        }
        out += line[i++];
    }
    const size_t first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : out.substr(first);
}

platform::AdsSimSettings LoadAdsSettings(const SessionOptions& o) {
    platform::AdsSimSettings s = o.dataDir.empty() ? platform::AdsSimSettings{}
                                                   : platform::AdsSimSettings::LoadFile(o.dataDir / "ads-sim.json");
    s.seed = o.seed;
    if (o.offline) s.offline = true;
    if (!o.dataDir.empty()) s.consentRecordFile = o.dataDir / "consent.json";
    for (auto& [key, value] : o.adsOverrides)
        if (!s.ApplyOverride(key, value)) spdlog::warn("Unknown or bad ad simulator setting {}={}", key, value);
    return s;
}

}  // namespace

GameSession::GameSession(engine::Backend& backend, SessionOptions options) : options_(std::move(options)) {
    ResetGameStatics();
    if (!options_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        if (ec) spdlog::error("Cannot create the data folder {}: {}", options_.dataDir.string(), ec.message());
    }
    queue_ = std::make_unique<platform::MainThreadQueue>();
    ads_ = std::make_unique<platform::AdsServices>(*queue_, LoadAdsSettings(options_));

    platform::AnalyticsSettings analyticsSettings =
        options_.dataDir.empty() ? platform::AnalyticsSettings{} : platform::AnalyticsSettings::InDataFolder(options_.dataDir);
    if (!options_.remoteConfigFile.empty()) analyticsSettings.remoteConfig.file = options_.remoteConfigFile;
    platform::NetworkReachability* network = &ads_->network;
    if (!options_.clock) options_.clock = platform::SystemWallClock();
    analytics_ = std::make_unique<platform::AnalyticsSdk>(*queue_, [network] { return network->IsReachable(); },
                                                          analyticsSettings, options_.clock);
    haptics_ = std::make_unique<platform::Haptics>();
    platform::NotificationSettings notificationSettings;
    if (!options_.dataDir.empty()) notificationSettings.stateFile = options_.dataDir / "notifications.json";
    notificationSettings.openedFromNotificationId = options_.openedFromNotification;
    if (options_.desktopSystem) notificationSettings.runtimePermissions = notificationSettings.powerService = false;
    notifications_ = std::make_unique<platform::LocalNotifications>(*queue_, notificationSettings, options_.clock);
    // A reminder that fires while the game is in front is shown over it as a toast.
    notifications_->SetShownHandler([this](const platform::ScheduledNotification& s) {
        spdlog::info("Notification shown in the game: {} | {}", s.notification.title, s.notification.text);
        toastText_ = DrawableLine(s.notification.title) + "<br>" + DrawableLine(s.notification.text);
        toastUntil_ = engine_ ? engine_->time().realNow + kToastSeconds : kToastSeconds;
        if (auto* toast = toast_.Get()) toast->text = toastText_;
    });
    browser_ = std::make_unique<platform::Browser>();

    // The coin balance counts up and down: earned while the stored file could not be read, it
    // is added to the stored balance once it can.
    store_ = std::make_unique<engine::SettingsStore>(
        options_.dataDir.empty() ? std::filesystem::path{} : options_.dataDir / "store.db",
        std::set<std::string, std::less<>>{keys::PlayerCoins});
    gate_ = std::make_unique<CoverGate>(backend, [this] {
        return Cover{.fullScreenAd = ads_->screen.IsBusy(), .consentForm = ads_->consent.FormWaitingForAnswer()};
    });
    engine_ = std::make_unique<engine::Engine>(*gate_);
    engine_->SetStore(store_.get());
    gate_->Guard(engine_->input());

    Services& s = Services::Get();
    s.ads = ads_.get();
    s.analytics = analytics_.get();
    s.haptics = haptics_.get();
    s.notifications = notifications_.get();
    s.browser = browser_.get();
    s.clock = options_.clock;
    if (options_.repeatableGame) s.seed = options_.seed;

    RegisterScenes(*engine_);
}

GameSession::~GameSession() {
    Shutdown();
    engine_.reset();
    Services::Get() = Services{};
}

void GameSession::Start() { engine_->LoadScene(scenes::SplashScene); }

void GameSession::Frame(float dt) {
    // The services' clock is the engine's real clock, so their latencies and the game's
    // real-time waits agree.
    queue_->Pump(engine_->time().realNow);
    PauseWhileAdShows();
    notifications_->Update();
    engine_->Frame(dt);
    // A phone may kill the game at any moment: what the player earned is written to disk
    // within a few seconds, not only when the game closes normally.
    double now = engine_->time().realNow;
    if (now - lastSave_ >= kSaveEverySeconds && store_->HasUnsavedChanges()) {
        lastSave_ = now;
        store_->Save();
    }
    ShowSaveProblem();
    consentForm_.Keep(ads_->consent);
    ShowNotificationToast();
}

void GameSession::ShowNotificationToast() {
    const bool due = engine_->time().realNow < toastUntil_;
    if (!due) {
        if (auto* canvas = toastCanvas_.Get()) engine::Destroy(*canvas);
        toastCanvas_ = {};
        toast_ = {};
        return;
    }
    // A scene load takes the toast with the old scene; the next frame puts it in the new one.
    if (toast_.Get() || !engine_->ActiveScene()) return;
    engine::GameObject& canvas = kit::MakeCanvas("NotificationToast", kSaveNoticeOrder - 1);
    toastCanvas_ = &canvas;
    engine::Image& strip = kit::MakeImage(canvas, "NotificationToastStrip", nullptr, {0, 700}, {1000, 190},
                                          {0.12f, 0.1f, 0.16f, 0.92f});
    strip.raycastTarget = false;
    toast_ = &kit::MakeText(strip.gameObject(), "NotificationToastText", toastText_, {0, 0}, {950, 170}, 40);
}

void GameSession::ShowSaveProblem() {
    const std::string& problem = store_->SaveProblem();
    if (problem.empty()) {
        if (auto* notice = saveNotice_.Get()) {
            engine::Destroy(notice->gameObject());
            saveNotice_ = {};
        }
        return;
    }
    // A scene load takes the notice with the old scene; the next frame puts it in the new one.
    if (auto* notice = saveNotice_.Get()) {
        notice->text = problem;
        return;
    }
    if (!engine_->ActiveScene()) return;
    engine::GameObject& canvas = kit::MakeCanvas("SaveProblemNotice", kSaveNoticeOrder);
    engine::Image& strip = kit::MakeImage(canvas, "SaveProblemStrip", nullptr, {0, 890}, {1080, 110},
                                          {0.55f, 0.08f, 0.08f, 0.85f});
    strip.raycastTarget = false;
    saveNotice_ = &kit::MakeText(canvas, "SaveProblemText", problem, {0, 890}, {1020, 100}, 34);
}

void GameSession::PauseWhileAdShows() {
    // On a phone a full-screen ad is another activity over the game: the game is paused
    // (and told so) while it shows and resumes when it closes. Game time stands still
    // meanwhile, so nothing of the scene underneath happens unseen. A trip away from the
    // window while the ad shows is the ad's, not the game's: it adds no pause of its own.
    bool covered = ads_->screen.IsBusy();
    if (covered == pausedForAd_) return;
    pausedForAd_ = covered;
    engine::TimeState& time = engine_->time();
    if (covered) {
        scaleBeforeAd_ = time.timeScale;
        time.timeScale = 0;
        spdlog::debug("A full-screen ad covers the game; game paused");
        engine_->SetAway(engine::Engine::AwayReason::Covered, true);
    } else {
        time.timeScale = scaleBeforeAd_;
        spdlog::debug("The full-screen ad closed; game resumed");
        engine_->SetAway(engine::Engine::AwayReason::Covered, false);
    }
}

void GameSession::Run(float seconds, float dt) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Frame(dt);
}

void GameSession::Shutdown() {
    if (shutDown_ || !engine_) return;
    shutDown_ = true;
    engine_->NotifyQuit();
    if (!store_->Save()) spdlog::error("The player's progress could not be saved on quit");
}

}  // namespace sizzle
