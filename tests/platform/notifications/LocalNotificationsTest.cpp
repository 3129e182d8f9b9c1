// Checks the reminders, permissions and battery exemption the phone keeps for the game.
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/StoreTestSupport.h"
#include "platform/ScratchDir.h"
#include "platform/notifications/LocalNotifications.h"

using namespace std::chrono;
using namespace std::chrono_literals;
using platform::LocalNotifications;
using platform::Notification;
using platform::NotificationSettings;
using platform::PermissionAnswer;

namespace {

// Treats LocalNotifications as a phone whose memory outlives the app: each Launch builds a new
// object over the same state file, so only what was saved carries over. Two clocks are moved by
// hand. The wall clock `now` decides when a reminder passes from scheduled to delivered, and the
// queue clock brings the delayed answers to permission and battery requests. Settings are changed
// before a Launch, and showing a reminder needs the permission that GrantShowing obtains.
const std::string PostNotifications = "android.permission.POST_NOTIFICATIONS";

class LocalNotificationsTest : public testing::Test {
  protected:
    void SetUp() override { settings = NotificationSettings::InDataFolder(dir.path()); }

    /// Starts (or restarts) the app's view of the phone, with the reward channel registered.
    LocalNotifications& Launch() {
        // Destroys the old object before the new one reads the state file, so two never share it.
        // References returned by an earlier Launch are invalid from here on.
        phone.reset();
        // The clock callback reads `now` on every call, so moving that member moves time for the
        // running service.
        phone = std::make_unique<LocalNotifications>(queue, settings, [this] { return now; });
        // Schedule refuses an unknown channel, so the one that Reminder uses is registered at each
        // launch.
        phone->RegisterChannel({.id = "reward_channel",
                                .name = "Daily Rewards",
                                .description = "Notifies about daily rewards",
                                .importance = platform::NotificationImportance::High});
        return *phone;
    }
    // Needs a Launch first. The answer takes 0.5 s to arrive, so 1 s is pumped before checking it.
    void GrantShowing() {
        phone->RequestPermission(PostNotifications);
        Pump(1);
        ASSERT_TRUE(phone->HasPermission(PostNotifications));
    }
    // Moves only the queue clock, by a relative step. Reminders follow `now` and do not come due
    // through this.
    void Pump(double seconds) { queue.Pump(queue.Now() + seconds); }
    // The fire time counts from `now` at this call: made at 18:00:00 with 5s, the reminder is due
    // at 18:00:05.
    Notification Reminder(const std::string& title, system_clock::duration fireIn) {
        return {.title = title,
                .text = "Open the game and claim your free reward!",
                .smallIcon = "icon_small",
                .largeIcon = "icon_large",
                .fireTime = now + fireIn,
                .channel = "reward_channel"};
    }
    std::vector<int> Ids(const std::vector<platform::ScheduledNotification>& list) {
        std::vector<int> ids;
        for (const auto& s : list) ids.push_back(s.id);
        return ids;
    }

    platform_test::ScratchDir dir;
    platform::MainThreadQueue queue;
    NotificationSettings settings;
    // A fixed starting moment, 31 January 2025 at 18:00 UTC, keeps the results independent of the
    // real clock.
    system_clock::time_point now = sys_days{year{2025} / January / 31} + 18h;
    // Last in the class so that it is destroyed before the queue and the folder it uses.
    std::unique_ptr<LocalNotifications> phone;
};

TEST_F(LocalNotificationsTest, ScheduleCancelAndCancelAll) {
    auto& n = Launch();
    int a = n.Schedule(Reminder("a", 5s));
    int b = n.Schedule(Reminder("b", 10s));
    int c = n.Schedule(Reminder("c", 24h));
    EXPECT_TRUE(a > 0 && a < b && b < c);
    EXPECT_EQ(Ids(n.Scheduled()), (std::vector<int>{a, b, c}));

    EXPECT_TRUE(n.Cancel(b));
    // The first Cancel removed it, so a repeat finds nothing, just like the id that was never
    // given.
    EXPECT_FALSE(n.Cancel(b));
    EXPECT_FALSE(n.Cancel(12345));
    EXPECT_EQ(Ids(n.Scheduled()), (std::vector<int>{a, c}));

    auto other = Reminder("x", 5s);
    other.channel = "no_such_channel";
    // A refusal returns -1, names the channel in LastError and adds nothing, so two reminders
    // remain.
    EXPECT_EQ(n.Schedule(other), -1);
    EXPECT_NE(n.LastError().find("no_such_channel"), std::string::npos);
    EXPECT_EQ(n.Scheduled().size(), 2u);

    n.CancelAll();
    EXPECT_TRUE(n.Scheduled().empty());
}

TEST_F(LocalNotificationsTest, ScheduledNotificationsSurviveARelaunchAndIdsAreNotReused) {
    auto& first = Launch();
    int cancelled = first.Schedule(Reminder("gone", 1h));
    // The emoji and the extra 250 ms check that saving keeps text beyond ASCII and fractions of a
    // second.
    auto kept = Reminder("\U0001F381 Daily Reward Available Again!", 24h + 250ms);
    kept.dismissOnTap = false;
    int keptId = first.Schedule(kept);
    // Cancelled before the relaunch, so the saved state must reflect the removal as well as the
    // reminder that stays.
    first.Cancel(cancelled);

    auto& second = Launch();
    ASSERT_EQ(second.Scheduled().size(), 1u);
    const auto& s = second.Scheduled()[0];
    EXPECT_EQ(s.id, keptId);
    EXPECT_EQ(s.notification.title, kept.title);
    EXPECT_EQ(s.notification.text, kept.text);
    EXPECT_EQ(s.notification.smallIcon, "icon_small");
    EXPECT_EQ(s.notification.largeIcon, "icon_large");
    EXPECT_EQ(s.notification.fireTime, kept.fireTime);
    EXPECT_EQ(s.notification.channel, "reward_channel");
    EXPECT_FALSE(s.notification.dismissOnTap);
    // The id counter is saved too. Counting afresh after the relaunch could hand out an id that a
    // kept reminder already has.
    EXPECT_GT(second.Schedule(Reminder("next", 1h)), keptId);
}

TEST_F(LocalNotificationsTest, DeliveredOnceTheClockPassesTheFireTimeEvenWhileTheAppIsClosed) {
    auto& n = Launch();
    GrantShowing();
    int soon = n.Schedule(Reminder("soon", 5s));
    int tomorrow = n.Schedule(Reminder("tomorrow", 24h));
    // At 4.999 s the reminder is not yet due; the next millisecond reaches exactly 5 s, which
    // already counts.
    now += 4999ms;
    EXPECT_TRUE(n.Delivered().empty());
    now += 1ms;
    // Update is not called here: asking for the delivered list is enough to move due reminders
    // across.
    EXPECT_EQ(Ids(n.Delivered()), std::vector<int>{soon});
    EXPECT_EQ(Ids(n.Scheduled()), std::vector<int>{tomorrow});

    phone.reset();  // the player leaves; a day passes
    now += 25h;
    auto& later = Launch();
    EXPECT_TRUE(later.Scheduled().empty());
    // The second reminder came due while no object existed, and the new launch catches up. Both
    // the earlier delivery and the permission to show come from the saved state.
    EXPECT_EQ(Ids(later.Delivered()), (std::vector<int>{soon, tomorrow}));
    // The app was started by hand, so having notifications in the tray does not count as being
    // opened from one.
    EXPECT_FALSE(later.LaunchNotification());

    EXPECT_TRUE(later.Cancel(soon));  // cancelling reaches the tray too
    later.CancelAll();
    EXPECT_TRUE(later.Delivered().empty());
}

TEST_F(LocalNotificationsTest, WithoutTheShowPermissionADueNotificationIsDropped) {
    auto& n = Launch();
    n.Schedule(Reminder("unseen", 5s));
    now += 6s;
    EXPECT_TRUE(n.Delivered().empty());
    // Without permission the due reminder leaves both lists. It is not held back for a later
    // grant.
    EXPECT_TRUE(n.Scheduled().empty());
}

TEST_F(LocalNotificationsTest, OpeningTheAppFromANotificationReportsItAndTakesItFromTheTray) {
    auto& n = Launch();
    GrantShowing();
    int older = n.Schedule(Reminder("older", 5s));
    int newer = n.Schedule(Reminder("newer", 10s));
    now += 1h;
    // No id is given with this flag, so the latest of the delivered notifications is taken as the
    // tapped one: the one due at 10 s rather than 5 s.
    settings.openedFromNotification = true;
    auto& opened = Launch();
    ASSERT_TRUE(opened.LaunchNotification());
    EXPECT_EQ(opened.LaunchNotification()->id, newer);
    EXPECT_EQ(opened.LaunchNotification()->notification.title, "newer");
    EXPECT_EQ(Ids(opened.Delivered()), std::vector<int>{older});
}

TEST_F(LocalNotificationsTest, TheTappedNotificationIsFoundByItsIdAndHandedOverOnce) {
    auto& n = Launch();
    GrantShowing();
    int older = n.Schedule(Reminder("older", 5s));
    int newer = n.Schedule(Reminder("newer", 10s));
    int pending = n.Schedule(Reminder("pending", 48h));
    now += 1h;
    struct Case {
        const char* what;
        int tapped;
        std::optional<int> launch;
    };
    // Only an id that is in the tray gives a launch notification. The pending reminder is due
    // after 48 hours and just one has passed, so its id is valid but finds nothing.
    const Case cases[] = {
        {"the older one of two in the tray", older, older},
        {"one still scheduled is not in the tray", pending, std::nullopt},
        {"an id the phone never gave", 999, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.openedFromNotificationId = c.tapped;
        auto& opened = Launch();
        std::optional<platform::ScheduledNotification> first = opened.TakeLaunchNotification();
        EXPECT_EQ(first ? std::optional<int>(first->id) : std::nullopt, c.launch);
        // Taking the notification also clears it, so a second caller in the same launch gets
        // nothing.
        EXPECT_FALSE(opened.TakeLaunchNotification()) << "a second screen does not take the same tap";
    }
    // The first case removed the older one, and two more launches have not brought it back.
    EXPECT_EQ(Ids(phone->Delivered()), std::vector<int>{newer}) << "the tapped one left the tray for good";
}

TEST_F(LocalNotificationsTest, ANotificationFiringWhileTheAppRunsIsHandedToTheGameInFireOrder) {
    auto& n = Launch();
    GrantShowing();
    std::vector<std::string> shown;
    n.SetShownHandler([&](const platform::ScheduledNotification& s) { shown.push_back(s.notification.title); });
    n.Schedule(Reminder("second", 20s));
    n.Schedule(Reminder("first", 10s));
    n.Schedule(Reminder("later", 1h));
    // 30 s passes the reminders at 10 s and 20 s but not the one at an hour.
    now += 30s;
    n.Update();
    // They were scheduled the other way round, so the order comes from the fire times and not from
    // the ids.
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    n.Update();
    EXPECT_EQ(shown.size(), 2u) << "each is handed over once";
}

TEST_F(LocalNotificationsTest, ADesktopHasNoPermissionsToAskAndNoPowerService) {
    // Both switches must be set before Launch, which builds the object from these settings.
    settings.runtimePermissions = false;
    settings.powerService = false;
    auto& n = Launch();
    EXPECT_FALSE(n.HasRuntimePermissions());
    EXPECT_FALSE(n.HasPowerService());
    EXPECT_TRUE(n.HasPermission(PostNotifications)) << "granted with the install";
    std::optional<PermissionAnswer> answer;
    // A request still gets its answer through the callback, so the game needs no separate path for
    // a platform without permissions.
    n.RequestPermission(PostNotifications, [&](PermissionAnswer a) { answer = a; });
    Pump(1);
    EXPECT_EQ(answer, PermissionAnswer::Granted);
    EXPECT_FALSE(n.RequestIgnoreBatteryOptimizations());
    EXPECT_FALSE(n.LastError().empty());
    n.Schedule(Reminder("shown without asking", 5s));
    now += 6s;
    // No permission was asked for by the player here, yet the due reminder is shown because the
    // install already granted it.
    EXPECT_EQ(n.Delivered().size(), 1u);
}

TEST_F(LocalNotificationsTest, PermissionAnswersArriveLaterAndTheOsRemembersTheLastingOnes) {
    struct Case {
        PermissionAnswer answer;
        bool granted;
        // Asking again after a relaunch, when the player would now say yes:
        PermissionAnswer again;
        bool againAsksThePlayer;
    };
    // A grant and a lasting refusal are remembered across launches. A plain refusal is not final,
    // so asking again reaches the player, who now says yes.
    const Case cases[] = {
        {PermissionAnswer::Granted, true, PermissionAnswer::Granted, false},
        {PermissionAnswer::Denied, false, PermissionAnswer::Granted, true},
        {PermissionAnswer::DeniedDontAskAgain, false, PermissionAnswer::DeniedDontAskAgain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ToText(c.answer));
        // Each case needs a phone that has never been asked, so the answer saved by the one before
        // is removed.
        std::filesystem::remove(settings.stateFile);
        settings.permissionAnswers = {{PostNotifications, c.answer}};
        auto& n = Launch();
        EXPECT_FALSE(n.HasPermission(PostNotifications));

        std::vector<PermissionAnswer> answers;
        n.RequestPermission(PostNotifications, [&](PermissionAnswer a) { answers.push_back(a); });
        EXPECT_TRUE(answers.empty());
        // The answer is due after 0.5 s: nothing at 0.49, and the next hundredth brings it.
        Pump(0.49);
        EXPECT_TRUE(answers.empty());
        Pump(0.01);
        EXPECT_EQ(answers, std::vector<PermissionAnswer>{c.answer});
        EXPECT_EQ(n.HasPermission(PostNotifications), c.granted);
        // An answer covers just the permission it was asked for.
        EXPECT_FALSE(n.HasPermission("android.permission.RECEIVE_BOOT_COMPLETED"));

        // From here the player would agree, so any other answer after the relaunch must come from
        // the saved state.
        settings.permissionAnswers = {{PostNotifications, PermissionAnswer::Granted}};
        auto& relaunched = Launch();
        EXPECT_EQ(relaunched.HasPermission(PostNotifications), c.granted);
        answers.clear();
        relaunched.RequestPermission(PostNotifications,
                                     [&](PermissionAnswer a) { answers.push_back(a); });
        // Runs only what is due at once. A remembered answer arrives here, while a question that
        // really goes to the player takes another 0.5 s, so an empty list tells the two apart.
        Pump(0);
        EXPECT_EQ(answers.empty(), c.againAsksThePlayer);
        Pump(0.5);
        EXPECT_EQ(answers, std::vector<PermissionAnswer>{c.again});
    }
}

TEST_F(LocalNotificationsTest, BatteryExemptionFollowsThePlayersChoiceOnTheSystemScreen) {
    struct Case {
        const char* label;
        bool screenAvailable;
        bool playerExempts;
        bool requestOpens;
        bool exemptAfter;
    };
    // In the last case the player would exempt the app, but the screen never opens, so that choice
    // must have no effect.
    const Case cases[] = {
        {"player exempts the app", true, true, true, true},
        {"player refuses", true, false, true, false},
        {"no such screen", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(settings.stateFile);
        settings.exemptionScreenAvailable = c.screenAvailable;
        settings.exemptOnRequest = c.playerExempts;
        auto& n = Launch();
        EXPECT_FALSE(n.IsIgnoringBatteryOptimizations());
        EXPECT_EQ(n.RequestIgnoreBatteryOptimizations(), c.requestOpens);
        // LastError is filled exactly when the request could not open the screen.
        EXPECT_EQ(n.LastError().empty(), c.requestOpens);
        // Opening the screen changes nothing yet; the player's choice arrives 0.5 s later through
        // the queue.
        EXPECT_FALSE(n.IsIgnoringBatteryOptimizations());
        Pump(0.5);
        EXPECT_EQ(n.IsIgnoringBatteryOptimizations(), c.exemptAfter);
        // A new launch reads the same result, so the choice is part of the saved state.
        EXPECT_EQ(Launch().IsIgnoringBatteryOptimizations(), c.exemptAfter);
    }
}

TEST_F(LocalNotificationsTest, ADamagedStateFileIsKeptAsideWithOneLineAndTheStateStartsEmpty) {
    // Text that is not JSON, JSON that is not an object, an id given as text and a permission
    // given as a number. One wrong type is enough to set the whole file aside.
    const char* contents[] = {
        "not json at all",
        "[1, 2]",
        R"({"scheduled": [{"id": "seven", "title": "t"}]})",
        R"({"nextId": 4, "permissions": {"android.permission.POST_NOTIFICATIONS": 1}})",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        platform_test::WriteFile(settings.stateFile, content);
        engine::LogCapture log;
        auto& n = Launch();
        EXPECT_EQ(log.Count("is damaged"), 1);
        EXPECT_TRUE(n.Scheduled().empty());
        // The last content names this permission with a bare 1, which must not pass for a grant.
        EXPECT_FALSE(n.HasPermission(PostNotifications));
        const std::vector<std::filesystem::path> aside = storetest::MovedAside(settings.stateFile);
        ASSERT_EQ(aside.size(), 1u) << "the reminders it held are kept for a later look";
        EXPECT_EQ(storetest::ReadBytes(aside[0]), content);
        EXPECT_EQ(log.Count(aside[0].string()), 1) << "the line names the copy";
        int id = n.Schedule(Reminder("fresh", 1h));
        // Schedule saves at once, so a relaunch finds the new reminder and nothing from the
        // damaged file.
        EXPECT_EQ(Ids(Launch().Scheduled()), std::vector<int>{id});
        // Leaves the folder without copies, since the next round expects exactly one.
        std::filesystem::remove(aside[0]);
    }
    // A folder in the file's place would refuse every save.
    std::filesystem::remove(settings.stateFile);
    std::filesystem::create_directory(settings.stateFile);
    engine::LogCapture log;
    // Only the id is kept from this launch, because the next Launch destroys the object that gave
    // it.
    const int id = Launch().Schedule(Reminder("after the folder", 1h));
    EXPECT_EQ(log.Count("is damaged"), 1);
    // The reminder survives a relaunch only if the folder was moved away and a real file written
    // in its place.
    EXPECT_EQ(Ids(Launch().Scheduled()), std::vector<int>{id});
}

TEST_F(LocalNotificationsTest, AnAnswerStillOnItsWayIsDroppedWithTheService) {
    bool answered = false;
    Launch().RequestPermission(PostNotifications, [&](PermissionAnswer) { answered = true; });
    // The answer is still queued at this point. Destroying the service removes it, which the empty
    // queue confirms.
    phone.reset();
    EXPECT_EQ(queue.Pending(), 0u);
    // Goes well past the 0.5 s an answer takes, so one left behind would have run by now.
    Pump(5);
    EXPECT_FALSE(answered);
}

}  // namespace
