// The seven-day login reward of the menu and the live screen, and the reminders that go with it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace platform {
class LocalNotifications;
}

namespace sizzle {

/// One claim a day for seven days: once a claim interval (24 h, or `rewardDelaySeconds` in
/// `debugMode`) has passed since the last claim, the next day's coins can be claimed from
/// the popup; after the seventh claim the calendar is finished for good. Dates come from
/// `Services::Now()`. A reminder is left with the phone's notifications when the player
/// leaves while a reward waits, and for the moment the next reward becomes due after a
/// claim or a quit; coming back cancels them all. Every claim and every reminder change
/// reaches the disk at once. Missing notifications leave the reward working without them.
class DailyRewardManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rewardPopupUI;
    engine::Ref<engine::Button> claimButton;
    /// One per day: shown on days already claimed.
    std::vector<engine::Ref<engine::GameObject>> tickIcons;
    /// One per day: covers days not yet reached.
    std::vector<engine::Ref<engine::GameObject>> FadeEffects;
    /// One per day: played on that day's claim.
    std::vector<engine::Ref<engine::ParticleSystem>> CoinsPartiles;
    engine::Ref<engine::Text> coinsText;
    std::vector<int> rewardAmounts{100, 150, 200, 250, 300, 350, 400};
    bool debugMode = false;
    int rewardDelaySeconds = 86400;
    engine::Ref<engine::Button> testNotificationButton;
    int testNotificationDelay = 10;
    /// Whether a due reward opens the popup by itself (the menu's manager); false leaves it
    /// to the popup's own button (the live screen's twin), so it never covers the round.
    bool opensByItself = true;
    /// Optional: says, while the popup shows, when the next reward comes (`NextRewardLine`).
    engine::Ref<engine::Text> nextRewardText;

    /// The channel every reminder is sent on.
    static constexpr char kChannelId[] = "reward_channel";

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// "Ready to claim!" while a reward is due, "Next reward in 5 h 12 min" while the next
    /// one is on its way (at least one minute), "All 7 rewards claimed!" at the end.
    std::string NextRewardLine();

    /// Bound to `claimButton`, which guards it: it pays whatever day is next.
    void ClaimReward();
    /// `coinsText` := the balance as a plain number.
    void UpdateCoinsUI();
    /// Bound to `testNotificationButton` at start, when there is one.
    void TestNotification();

    /// Seconds between claims: 86400, or `rewardDelaySeconds` in debug mode.
    int ClaimInterval() const;
    bool ShouldShowReward();
    void CheckDailyReward();
    void ShowDailyRewardPopup();
    void CheckAndHandleNotifications();
    void RequestPermissions();
    void InitializeNotificationChannel();
    void CancelExistingNotification();
    void ScheduleNotificationIfNeeded(bool forceSchedule);
    void ScheduleNextRewardNotification(int delaySeconds);
    engine::Routine DelayCoins();
    engine::Routine HideRewardPopupAfterDelay(float delay);

private:
    /// The moment of the last claim as the reward counts it: empty when none (or unreadable);
    /// a stored moment later than now (the phone's clock was set back) counts as now, with
    /// one warning per manager.
    std::optional<std::chrono::system_clock::time_point> LastClaim();
    /// Sends one of the reward's notifications `delaySeconds` from now; its id, or -1.
    int Send(const std::string& title, const std::string& text, int delaySeconds);
    void StoreScheduled(int id, bool markScheduled);
    static platform::LocalNotifications* Phone();
    bool futureClaimReported_ = false;
};

}  // namespace sizzle
