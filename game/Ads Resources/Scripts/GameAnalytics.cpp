// Turns game moments into analytics events: stages started and completed, presses, quits, ads.
#include "game/Ads Resources/Scripts/GameAnalytics.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "game/Services.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace sizzle {

using namespace engine;
using platform::AdKind;
using platform::ProgressionKind;

// Public calls build an event and hand it to the SDK, which is looked up each time; without one
// the event is silently dropped. Stage moments pass through one of two Stage overloads, which pair
// a progression event with a custom one, and ad displays go through SendAdEvent. Start initializes
// the SDK and picks the eventName that stage events carry, so it must run before they are sent.
// One object is kept across scene loads and found through the static instance.
Ref<GameAnalytics> GameAnalytics::instance;

namespace {
platform::AnalyticsSdk* Sdk() { return Services::Get().analytics; }
// Negative, so it cannot collide with the kinds 0 to 2 that the other stage methods pass.
constexpr int kRestarted = -1;  // no progression event, only the custom one
}  // namespace

void GameAnalytics::Awake() {
    KeepAcrossLoads(gameObject());
    // A scene that brings another copy loses it here: the first one stays registered and the
    // newcomer destroys its whole object.
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}

void GameAnalytics::Start() {
    if (auto* sdk = Sdk()) sdk->Initialize();
    // Any other game type leaves eventName with the value it already had.
    if (gameType == GameType::Game2D) eventName = "Scene";
    else if (gameType == GameType::Game3D) eventName = "Level";
}

void GameAnalytics::PlayBtnPress() { ExtraCustomEvent("PlayBtnPressed"); }
void GameAnalytics::RateUs() { ExtraCustomEvent("RateUsBtnPressed"); }
void GameAnalytics::RateUs(const std::string& sceneName) { ExtraCustomEvent(sceneName + "_RateUsBtnPressed"); }
void GameAnalytics::ApplicationQuit(const std::string& sceneName) { ExtraCustomEvent(sceneName + "_GameQuit"); }

void GameAnalytics::ExtraCustomEvent(const std::string& name) {
    if (auto* sdk = Sdk()) sdk->CustomEvent(name);
}

// `kind` is cast straight to ProgressionKind, so the numbers passed by the Level methods must
// match that enum: 0 started, 1 completed, 2 failed.
void GameAnalytics::Stage(int kind, const std::string& status, const std::string& levelNumber) {
    auto* sdk = Sdk();
    if (!sdk) return;
    if (kind != kRestarted) sdk->ProgressionEvent(static_cast<ProgressionKind>(kind), eventName, levelNumber);
    // Sent for restarts as well. In a 3D game LevelFailed("7") sends progression kind 2 with
    // "Level" and "7", then a "Level" event with Number 7 and Status Failed.
    sdk->CustomEvent(eventName, {{"Number", levelNumber}, {"Status", status}});
}

// With a mode, the progression event names the mode first and eventName second, which leaves the
// stage number to travel as the value.
void GameAnalytics::Stage(int kind, const std::string& status, const std::string& modeName,
                          const std::string& levelNumber) {
    auto* sdk = Sdk();
    if (!sdk) return;
    if (kind != kRestarted) {
        // The stage number travels as the event's value when it is a number.
        std::optional<int> value;
        // std::stoi throws on text that is not a number or does not fit an int. Swallowing that
        // leaves the value empty, and both events still go out.
        try {
            size_t used = 0;
            int v = std::stoi(levelNumber, &used);
            // std::stoi stops at the first character it cannot use, so the whole string must have
            // been read: "12" gives 12, while "12b" uses 2 of 3 characters and sends no value.
            if (used == levelNumber.size()) value = v;
        } catch (...) {
        }
        sdk->ProgressionEvent(static_cast<ProgressionKind>(kind), modeName, eventName, value);
    }
    sdk->CustomEvent(eventName, {{"Mode", modeName}, {"Number", levelNumber}, {"Status", status}});
}

void GameAnalytics::LevelStarted(const std::string& n) { Stage(0, "Started", n); }
void GameAnalytics::LevelStarted(const std::string& m, const std::string& n) { Stage(0, "Started", m, n); }
void GameAnalytics::LevelCompleted(const std::string& n) { Stage(1, "Completed", n); }
void GameAnalytics::LevelCompleted(const std::string& m, const std::string& n) { Stage(1, "Completed", m, n); }
void GameAnalytics::LevelFailed(const std::string& n) { Stage(2, "Failed", n); }
void GameAnalytics::LevelFailed(const std::string& m, const std::string& n) { Stage(2, "Failed", m, n); }
// A restart reaches analytics only as a custom event, so it does not count as a new start in the
// progression.
void GameAnalytics::LevelRestarted(const std::string& n) { Stage(kRestarted, "Restarted", n); }
void GameAnalytics::LevelRestarted(const std::string& m, const std::string& n) { Stage(kRestarted, "Restarted", m, n); }

void GameAnalytics::LevelSelection(const std::string& number) {
    // Uses a fixed event name instead of eventName, so selections stay apart from the stage
    // events, and sends no progression event.
    if (auto* sdk = Sdk()) sdk->CustomEvent("LiveScene", {{"Number", number}, {"Status", "Selected"}});
}

// The label is made a std::string first so that + joins text.
void GameAnalytics::PrimaryOpenAppShown() { ExtraCustomEvent(std::string(kPrimaryLabel) + "_OpenApp_Displayed"); }
void GameAnalytics::ThirdNetworkOpenAppShown() { ExtraCustomEvent(std::string(kThirdLabel) + "_OpenApp_Displayed"); }

// Shared end of the interstitial and rewarded methods, which differ only in the flag that picks
// the ad kind, the id and the network label.
void GameAnalytics::SendAdEvent(bool rewarded, const std::string& location, const std::string& adId,
                                const std::string& network) {
    if (auto* sdk = Sdk()) sdk->AdEvent(rewarded ? AdKind::Reward : AdKind::Interstitial, location, adId, network);
}

// Calls that have no unit id to report send "0" in its place.
void GameAnalytics::PrimaryInterstitialShown(const std::string& loc) { SendAdEvent(false, loc, "0", kPrimaryLabel); }
void GameAnalytics::PrimaryInterstitialShown(const std::string& loc, const std::string& unitId) {
    SendAdEvent(false, loc, unitId, kPrimaryLabel);
}
void GameAnalytics::SecondNetworkInterstitialShown(const std::string& loc) { SendAdEvent(false, loc, "0", kSecondLabel); }
void GameAnalytics::ThirdNetworkInterstitialShown(const std::string& loc) { SendAdEvent(false, loc, "0", kThirdLabel); }
void GameAnalytics::PrimaryRewardedShown(const std::string& loc) { SendAdEvent(true, loc, "0", kPrimaryLabel); }
// Here the type takes the ad id's place in the event.
void GameAnalytics::PrimaryRewardedShown(const std::string& loc, const std::string& type) {
    SendAdEvent(true, loc, type, kPrimaryLabel);
}
void GameAnalytics::SecondNetworkRewardedShown(const std::string& loc) { SendAdEvent(true, loc, "0", kSecondLabel); }
void GameAnalytics::ThirdNetworkRewardedShown(const std::string& loc) { SendAdEvent(true, loc, "0", kThirdLabel); }

void GameAnalytics::IAPTrackingEvent() {
    if (auto* sdk = Sdk()) sdk->PurchaseEvent("Apple App Store", "USD", 5.99, "currencyPack01", "Currencies");
}

}  // namespace sizzle
