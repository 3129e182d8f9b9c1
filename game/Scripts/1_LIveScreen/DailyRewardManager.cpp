// The seven-day login reward of the menu and the live screen, and the reminders that go with it.
#include "game/Scripts/1_LIveScreen/DailyRewardManager.h"

#include <algorithm>
#include <exception>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/CoinBalance.h"
#include "game/Scripts/Utils/RoundTripDate.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "game/Services.h"
#include "platform/notifications/LocalNotifications.h"

namespace sizzle {

using namespace engine;
using std::chrono::system_clock;

namespace {

// Runs a claim calendar out of the settings store, which holds the next day to pay, the time of
// the last claim and the id of the pending reminder. Day number and elapsed time together decide
// whether a reward is due, and the popup, the claim button and the reminders all follow from that
// answer. A claim pays, moves the day on, saves, and then replaces the reminder. Leaving the game
// schedules a reminder and regaining focus cancels it, so the two paths must stay paired.
constexpr int kLastDay = 7;
constexpr int kDayOfSeconds = 86400;
// The reward-waiting reminder fires this long after the player leaves.
constexpr int kWaitingReminderSeconds = 5;
constexpr char kPackageName[] = "com.sizzle.cookingstream";
constexpr char kPostNotifications[] = "android.permission.POST_NOTIFICATIONS";
constexpr char kScheduleExactAlarm[] = "android.permission.SCHEDULE_EXACT_ALARM";
constexpr char kReceiveBootCompleted[] = "android.permission.RECEIVE_BOOT_COMPLETED";

// Every title opens with the wrapped present and a space.
constexpr char kWaitingTitle[] = "\U0001F381 Your Daily Reward is Ready!";
constexpr char kWaitingText[] = "Open the game and claim your free reward!";
constexpr char kNextTitle[] = "\U0001F381 Daily Reward Available Again!";
constexpr char kNextText[] = "Your next reward is ready to collect!";
constexpr char kTestTitle[] = "\U0001F381 Test Notification";

SettingsStore& Store() {
    return Engine::Current().store();
}

// The stored day, held to 1..8 so that a damaged value never pays outside the calendar.
int Day() {
    const int stored = Store().GetInt(keys::CurrentRewardDay, 1);
    // 8 is a valid value and means the calendar is finished, because claiming day 7 stores 7 + 1.
    // A stored 0 becomes 1, and a stored 12 becomes 8, which pays nothing.
    const int day = std::clamp(stored, 1, kLastDay + 1);
    if (day != stored) spdlog::warn("Daily reward: stored day {} is outside 1..8; using {}", stored, day);
    return day;
}

// An unset or gone object is skipped, so a scene may leave out icons, covers or the popup.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

std::string Stamp(system_clock::time_point t) {
    // The offset is asked for the stamped moment itself, not for now, so a time on the far side of
    // a daylight-saving change is written with its own offset.
    return FormatRoundTrip(t, LocalOffsetMinutes(t));
}

}  // namespace

// Null where there are no notifications; each caller tests for that before using it.
platform::LocalNotifications* DailyRewardManager::Phone() {
    return Services::Get().notifications;
}

int DailyRewardManager::ClaimInterval() const {
    return debugMode ? rewardDelaySeconds : kDayOfSeconds;
}

// ---------------------------------------------------------------- start

void DailyRewardManager::Start() {
    const int day = Day();
    // Ticks the days before the next one to claim: day 4 shows icons 0 to 2, and day 8 shows
    // seven. The size check allows a shorter icon list.
    for (int i = 0; i < day - 1 && i < static_cast<int>(tickIcons.size()); ++i) SetActive(tickIcons[i], true);
    UpdateCoinsUI();
    RequestPermissions();
    InitializeNotificationChannel();
    CheckAndHandleNotifications();
    // Comes after the tapped notification is handled, because that may open the popup: on a
    // finished calendar this call closes it again.
    CheckDailyReward();
    if (Button* test = testNotificationButton.Get()) {
        // The listener is kept by the button, which may outlive this manager, so it holds a Ref
        // and tests it before the call.
        Ref<DailyRewardManager> self = this;
        test->AddListener([self] {
            if (self) self->TestNotification();
        });
    }
}

std::string DailyRewardManager::NextRewardLine() {
    // Tested before the due check, since an interval also runs out after the seventh claim and the
    // line would then promise a reward that cannot be claimed.
    if (Day() > kLastDay) return "All " + std::to_string(kLastDay) + " rewards claimed!";
    if (ShouldShowReward()) return "Ready to claim!";
    std::optional<system_clock::time_point> last = LastClaim();
    if (!last) return "Ready to claim!";
    // The added 59 seconds make the cut to whole minutes round up: 61 s left becomes 120 s and
    // shows 2 minutes, while 60 s becomes 119 s and shows 1.
    const auto left = std::chrono::duration_cast<std::chrono::minutes>(
        *last + std::chrono::seconds(ClaimInterval()) - Services::Get().Now() + std::chrono::seconds(59));
    // With under a second left the sum still cuts to 0, and the clock can pass the due moment
    // after the check above; the floor keeps the line from showing zero or a negative time.
    const long long minutes = std::max<long long>(1, left.count());
    return "Next reward in " + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

void DailyRewardManager::Update() {
    Text* line = nextRewardText.Get();
    const GameObject* popup = rewardPopupUI.Get();
    // Building the line reads the store and parses a date, so a hidden popup skips that work.
    if (!line || !popup || !popup->activeInHierarchy()) return;
    // Written only when it changes, so an open popup is not redrawn every frame.
    if (std::string text = NextRewardLine(); line->text != text) line->text = std::move(text);
}

void DailyRewardManager::UpdateCoinsUI() {
    ShowPlainBalance(coinsText.Get(), Store());
}

void DailyRewardManager::RequestPermissions() {
    platform::LocalNotifications* phone = Phone();
    if (!phone) return;
    try {
        // A system without runtime permissions (a desktop) has none of these steps.
        const bool permissions = phone->HasRuntimePermissions();
        auto ask = [&](const char* permission, const char* logLine) {
            // Skips a permission already granted, so a later start asks only for what is still
            // lacking.
            if (!permissions || phone->HasPermission(permission)) return;
            phone->RequestPermission(permission);
            spdlog::info("{}", logLine);
        };
        ask(kPostNotifications, "Requested POST_NOTIFICATIONS permission");
        ask(kScheduleExactAlarm, "Requested SCHEDULE_EXACT_ALARM permission");
        if (phone->HasPowerService()) {
            const bool exempt = phone->IsIgnoringBatteryOptimizations();
            spdlog::info("Is ignoring battery optimizations: {}", exempt ? "True" : "False");
            if (!exempt) {
                spdlog::debug("Opening the battery optimisation screen for package:{}", kPackageName);
                if (phone->RequestIgnoreBatteryOptimizations())
                    spdlog::info("Requested ignore battery optimization");
                else
                    spdlog::error("Could not request ignore battery optimization: {}", phone->LastError());
            }
        }
        ask(kReceiveBootCompleted, "Requested RECEIVE_BOOT_COMPLETED permission");
    } catch (const std::exception& e) {
        // An exception skips the remaining requests but goes no further, so Start still reaches
        // the channel and the reward check.
        spdlog::error("Error in RequestPermissions: {}", e.what());
    }
}

void DailyRewardManager::InitializeNotificationChannel() {
    platform::LocalNotifications* phone = Phone();
    if (!phone) return;
    phone->RegisterChannel({.id = kChannelId,
                            .name = "Daily Rewards",
                            .description = "Notifies about daily rewards",
                            .importance = platform::NotificationImportance::High,
                            .lights = true,
                            .vibration = true,
                            .badge = false,
                            .bypassDoNotDisturb = false,
                            .lockScreen = platform::LockScreenVisibility::Public});
}

void DailyRewardManager::CheckAndHandleNotifications() {
    platform::LocalNotifications* phone = Phone();
    if (!phone) return;
    std::optional<platform::ScheduledNotification> tapped = phone->TakeLaunchNotification();
    if (!tapped) return;
    // Opens the popup even when opensByItself is false, since the player came in through the
    // notification. The claim button is still set by whether a reward is due.
    ShowDailyRewardPopup();
    phone->Cancel(tapped->id);
}

// ---------------------------------------------------------------- due or not

std::optional<system_clock::time_point> DailyRewardManager::LastClaim() {
    SettingsStore& store = Store();
    const std::string stored = store.GetString(keys::LastClaimTime);
    if (stored.empty()) return std::nullopt;
    std::optional<system_clock::time_point> last = ParseRoundTrip(stored);
    // An unreadable time is treated like no claim at all, and ShouldShowReward takes both as due.
    if (!last) return std::nullopt;
    const system_clock::time_point now = Services::Get().Now();
    if (*last > now) {
        // The phone's clock was set back: the claim counts as made now, so the next one is
        // one claim interval away, never the distance to a date that may not come for years.
        if (!futureClaimReported_)
            spdlog::warn("Daily reward: the last claim '{}' is later than now; counting it as made now", stored);
        futureClaimReported_ = true;
        last = now;
        // The corrected time must be stored. If it were only returned, each later call would find
        // the future date again, measure zero elapsed time, and keep the reward from coming due
        // until that date.
        store.SetString(keys::LastClaimTime, Stamp(now));
        store.SetString(keys::NextNotificationTime, Stamp(now + std::chrono::seconds(ClaimInterval())));
        store.Save();
    }
    return last;
}

bool DailyRewardManager::ShouldShowReward() {
    std::optional<system_clock::time_point> last = LastClaim();
    if (!last) return true;
    const auto elapsed = Services::Get().Now() - *last;
    // The limit itself counts: at 86400 seconds a reward is due, at 86399 it is not.
    return elapsed >= std::chrono::seconds(ClaimInterval());
}

void DailyRewardManager::CheckDailyReward() {
    const int day = Day();
    const bool due = ShouldShowReward();
    Button* claim = claimButton.Get();
    if (day > kLastDay) {
        SetActive(rewardPopupUI, false);
        if (claim) claim->interactable = false;
    } else if (due) {
        // Uncovers the days up to and including the due one: day 3 clears covers 0 to 2. While the
        // next reward is still on its way, the covers are left as they are, so tomorrow's day
        // stays hidden.
        for (int i = 0; i < day && i < static_cast<int>(FadeEffects.size()); ++i) SetActive(FadeEffects[i], false);
        if (opensByItself) ShowDailyRewardPopup();
        if (claim) claim->interactable = true;
    } else if (claim) {
        claim->interactable = false;
    }
}

void DailyRewardManager::ShowDailyRewardPopup() {
    if (!rewardPopupUI) return;
    SetActive(rewardPopupUI, true);
    // Worked out afresh on opening, because the interval may have run out since the last check.
    if (Button* claim = claimButton.Get()) claim->interactable = Day() <= kLastDay && ShouldShowReward();
}

// ---------------------------------------------------------------- claim

void DailyRewardManager::ClaimReward() {
    if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->ClaimSound);
    const int day = Day();
    Button* claim = claimButton.Get();
    if (day > kLastDay) {
        spdlog::info("All rewards already claimed.");
        if (claim) claim->interactable = false;
        return;
    }
    // Day 3 reads index 2, which is 200 in the default list. A list shorter than the calendar
    // repeats its last amount for the remaining days, and an empty one pays 0.
    const int amount = rewardAmounts.empty()
                           ? 0
                           : rewardAmounts[std::clamp(day - 1, 0, static_cast<int>(rewardAmounts.size()) - 1)];
    const size_t index = static_cast<size_t>(std::max(day - 1, 0));
    if (index < tickIcons.size()) SetActive(tickIcons[index], true);
    if (index < CoinsPartiles.size())
        if (ParticleSystem* burst = CoinsPartiles[index].Get()) burst->Play();
    if (claim) claim->interactable = false;
    spdlog::info("Claimed reward for day {}", day);

    SettingsStore& store = Store();
    const system_clock::time_point now = Services::Get().Now();
    // The times, the next day and the coins are all set ahead of the Save below, so that one call
    // covers the whole claim. Returning early between them could leave a claim counted but not
    // paid.
    store.SetString(keys::LastClaimTime, Stamp(now));
    store.SetString(keys::NextNotificationTime, Stamp(now + std::chrono::seconds(ClaimInterval())));
    // Day 7 stores 8 here, which is what ends the calendar.
    store.SetInt(keys::CurrentRewardDay, day + 1);
    AddCoins(store, amount);
    // A phone may kill the game right after the tap: the claim is on disk before anything else.
    if (!store.Save()) spdlog::error("Daily reward: the claim of day {} could not be saved yet", day);

    // The coins are already in the store; only their text waits two seconds, changing one second
    // before the popup closes.
    StartRoutine(DelayCoins());
    // Needed here for day 7, when no new reminder is scheduled and the old one would otherwise
    // stay pending.
    CancelExistingNotification();
    if (day < kLastDay) {
        ScheduleNextRewardNotification(ClaimInterval());
    } else if (claim) {
        claim->interactable = false;
    }
    StartRoutine(HideRewardPopupAfterDelay(3));
    StationFrame::PictureMoment(Engine::Current().ActiveSceneName() + "-DailyRewardClaimed", 0.2f);
}

Routine DailyRewardManager::DelayCoins() {
    co_await WaitSeconds{2};
    UpdateCoinsUI();
}

Routine DailyRewardManager::HideRewardPopupAfterDelay(float delay) {
    co_await WaitSeconds{delay};
    SetActive(rewardPopupUI, false);
}

// ---------------------------------------------------------------- reminders

void DailyRewardManager::CancelExistingNotification() {
    platform::LocalNotifications* phone = Phone();
    if (!phone) return;
    SettingsStore& store = Store();
    const int id = store.GetInt(keys::DailyRewardNotificationId, -1);
    // -1 stands for no stored reminder, and the store is written only when there was an id to
    // clear.
    if (id != -1) {
        phone->Cancel(id);
        store.SetInt(keys::DailyRewardNotificationId, -1);
        store.Save();
    }
    // Runs even without a stored id, so it also reaches notifications whose id was not recorded.
    phone->CancelAll();
}

int DailyRewardManager::Send(const std::string& title, const std::string& text, int delaySeconds) {
    platform::LocalNotifications* phone = Phone();
    // The same -1 that StoreScheduled takes as nothing scheduled, so callers can pass the result
    // straight on.
    if (!phone) return -1;
    return phone->Schedule({.title = title,
                            .text = text,
                            .smallIcon = "icon_small",
                            .largeIcon = "icon_large",
                            .fireTime = Services::Get().Now() + std::chrono::seconds(delaySeconds),
                            .channel = kChannelId,
                            .dismissOnTap = true});
}

void DailyRewardManager::StoreScheduled(int id, bool markScheduled) {
    if (id < 0) return;  // not scheduled: nothing is stored
    SettingsStore& store = Store();
    store.SetInt(keys::DailyRewardNotificationId, id);
    // The test notification passes false, so its id can be cancelled later without the flag
    // claiming that a reward reminder is set.
    if (markScheduled) store.SetInt(keys::IsNotificationScheduled, 1);
    store.Save();
}

void DailyRewardManager::ScheduleNotificationIfNeeded(bool forceSchedule) {
    // Forcing skips the due check; the pause and quit handlers do so because they have just made
    // it themselves.
    if (!forceSchedule && !ShouldShowReward()) return;
    CancelExistingNotification();
    StoreScheduled(Send(kWaitingTitle, kWaitingText, kWaitingReminderSeconds), true);
}

void DailyRewardManager::ScheduleNextRewardNotification(int delaySeconds) {
    // Only one id is stored, so the previous reminder must go before a new id overwrites it.
    CancelExistingNotification();
    StoreScheduled(Send(kNextTitle, kNextText, delaySeconds), true);
}

void DailyRewardManager::TestNotification() {
    CancelExistingNotification();
    const std::string text = "This is a test notification that appears after " +
                             std::to_string(testNotificationDelay) + " seconds";
    StoreScheduled(Send(kTestTitle, text, testNotificationDelay), false);
}

// ---------------------------------------------------------------- the app comes and goes

void DailyRewardManager::OnApplicationFocus(bool focused) {
    if (!focused) return;
    CancelExistingNotification();
    // The interval may have run out while the player was away, so the button is set again and a
    // due reward may open the popup.
    CheckDailyReward();
    Store().SetInt(keys::IsNotificationScheduled, 0);
    Store().Save();
}

void DailyRewardManager::OnApplicationPause(bool paused) {
    // The game's own full-screen ad pauses the game, but the player has not left it: a
    // reminder would come over the game they are playing.
    Engine& engine = Engine::Current();
    // Both reasons can hold at once: if the window goes away while an ad covers the game, the
    // player has left and the reminder is still scheduled.
    if (paused && engine.IsAwayFor(Engine::AwayReason::Covered) && !engine.IsAwayFor(Engine::AwayReason::Window))
        return;
    // A finished calendar has nothing left to remind of.
    if (paused && Day() <= kLastDay && ShouldShowReward()) ScheduleNotificationIfNeeded(true);
}

void DailyRewardManager::OnApplicationQuit() {
    if (Day() > kLastDay) return;
    if (ShouldShowReward()) {
        ScheduleNotificationIfNeeded(true);
        return;
    }
    std::optional<system_clock::time_point> last = LastClaim();
    if (!last) return;
    // Cutting elapsed time to whole seconds rounds the remainder up: 100.7 s counts as 100,
    // leaving 86300, so the reminder does not fire before the reward is due.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Services::Get().Now() - *last);
    const long long remaining = ClaimInterval() - elapsed.count();
    // Time moves on between the due check and this reading, so the remainder can reach 0; nothing
    // is scheduled then.
    if (remaining > 0) ScheduleNextRewardNotification(static_cast<int>(remaining));
}

}  // namespace sizzle
