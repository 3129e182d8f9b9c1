// The seven-day reward popup and its reminders, played on the menu with the phone's clock in hand.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/1_LIveScreen/DailyRewardManager.h"
#include "platform/ads/AdsServices.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/LiveShowFixture.h"

namespace liveshow_test {

using testing_support::LiveShowFixture;

using namespace engine;
using namespace std::chrono_literals;
using std::chrono::seconds;

// Title expected when the game is left, or quit, with a reward ready to claim; the tests expect it
// 5 s ahead of the clock.
constexpr char kWaiting[] = "\U0001F381 Your Daily Reward is Ready!";
// Title expected for the reminder of the next day's reward, due one claim interval after the last
// claim: 86400 s, or the shorter delay set in debug mode.
constexpr char kNext[] = "\U0001F381 Daily Reward Available Again!";

/// A reminder the phone holds: its title and how far ahead of the clock it fires.
struct Reminder {
    std::string title;
    // Whole seconds, because `Reminders()` casts the difference and drops fractions towards zero.
    long long inSeconds;
    // Lets googletest compare whole vectors, so title, delay, order and count must all match in
    // one `EXPECT_EQ`.
    bool operator==(const Reminder&) const = default;
};
// googletest prints with this operator when a comparison fails, so the message shows the title and
// delay instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Reminder& r) { return out << r.title << " in " << r.inSeconds << " s"; }

// Drives the game through its scenes, buttons, store and notifications. Two clocks matter: `Run`
// and `Frames` play game time, while the tests move `wallNow` by hand. That is why a reminder
// still reads exactly 86400 s after the 3.5 s that `Claim()` plays out.
class DailyRewardTest : public LiveShowFixture {
  protected:
    DailyRewardTest() { dailyRewardWaiting = true; }

    /// The game from the splash to the menu's second frame.
    void Launch() {
        // A failed ASSERT in a helper like this returns from the helper alone; the calling test
        // carries on with its next line.
        StartGame();
        ASSERT_TRUE(RunUntilScene("0_MainMenu"));
        Frames(2);
    }
    void Relaunch() {
        // The old session goes before the new one starts, and the data directory stays, so
        // progress carries over. Pointers to objects of the old session are no longer valid
        // afterwards and have to be looked up again.
        session.reset();
        Launch();
    }
    // Looked up afresh on each call, since a scene load or relaunch replaces the object.
    sizzle::DailyRewardManager* Manager() { return Find<sizzle::DailyRewardManager>(); }
    // False when the button is missing as well as when it is dead, so a false result alone does
    // not tell the two apart.
    bool Claimable() {
        Button* claim = ButtonNamed("ClaimBtn");
        return claim && claim->interactable;
    }
    // Measures from the present `wallNow`, not from the moment of scheduling: a reminder set for
    // 24 h and read 10 h later gives 14 * 3600 = 50400. It reads through `session`, so it works
    // after `Shutdown()` but not after `session.reset()`.
    std::vector<Reminder> Reminders() {
        std::vector<Reminder> out;
        for (const auto& s : session->notifications().Scheduled())
            out.push_back({s.notification.title,
                           std::chrono::duration_cast<seconds>(s.notification.fireTime - wallNow).count()});
        return out;
    }
    /// Taps the claim button as a player does, opening the popup first when it is closed,
    /// and lets the claim's coins and the closing popup play out.
    void Claim() {
        if (!Shown("DailyRewardPanal")) {
            ASSERT_TRUE(Press("DailyRewardBtn"));
        }
        ASSERT_TRUE(Press("ClaimBtn"));
        // Has to outlast the 3 s after which the popup closes itself, or the next step would still
        // find it open.
        Run(3.5f);
    }
};

// Runs a table of small stories. Each case starts from an empty data directory and a fixed clock,
// seeds the stored calendar, plays its steps in order, and then checks coins, day, button, popup,
// reminders and log together.
TEST_F(DailyRewardTest, TheCalendarFollowsTheClockAcrossClaimsAbsencesAndRestarts) {
    // `Leave` and `Return` keep the game running and change the focus; `Quit` shuts the session
    // down, and `Relaunch` builds a new one on the same data. `TapClaimAnyway` calls the manager
    // directly, past the button.
    enum class Do { Claim, TapClaimAnyway, Wait, Leave, Return, Quit, Relaunch, DebugDelay };
    struct Step {
        Do what;
        // Read by `Wait`, as the distance the clock moves, and by `DebugDelay`, as the new claim
        // interval; the other steps ignore it.
        seconds by{0};
    };
    struct Case {
        const char* name;
        int storedDay = 0;                      // 0: absent
        // Subtracted from the clock, so 25h gives a stamp 25 h old and -72h one three days in the
        // future.
        std::optional<seconds> lastClaimAgo;    // none: never claimed; negative: ahead of the clock
        // Written after `lastClaimAgo`, under the same key, so it would win if a case set both.
        const char* storedClaimText = nullptr;  // stored as it is instead
        std::vector<Step> steps;
        int coinsGained = 0;
        // The day next in line, not the day last claimed: 2 after the first claim, and 8 once all
        // seven are taken.
        int dayAfter = 1;
        bool claimable = false;
        bool popupOpen = false;
        // Left empty, it is still checked: the case then demands that no reminder stands.
        std::vector<Reminder> reminders;
        // When set, the text must be logged exactly once. When null, the case instead checks that
        // no claim time was reported as later than now.
        const char* logOnce = nullptr;
    };
    // Days 1, 2, 3 and 7 pay 100, 150, 200 and 400. Designated initialisers must keep the order of
    // the fields above. In the clock-set-back cases the stamp lies 72 h ahead, so a plain 24 h
    // interval would end 96 h after the start; the cases expect the next day at 24 h and a locked
    // button at 23 h, so the wait counts from when the game finds the stamp.
    const Case cases[] = {
        {.name = "a fresh install offers day 1 at once", .claimable = true, .popupOpen = true},
        {.name = "the first claim pays 100 and sets the next reminder a day ahead",
         .steps = {{Do::Claim}},
         .coinsGained = 100,
         .dayAfter = 2,
         .reminders = {{kNext, 86400}},
         .logOnce = "Claimed reward for day 1"},
        {.name = "day 7 pays 400, finishes the calendar and leaves no reminder",
         .storedDay = 7,
         .lastClaimAgo = 25h,
         .steps = {{Do::Claim}},
         .coinsGained = 400,
         .dayAfter = 8},
        {.name = "after day 7 later starts keep the popup closed and a claim pays nothing",
         .storedDay = 7,
         .lastClaimAgo = 25h,
         .steps = {{Do::Claim}, {Do::Wait, 48h}, {Do::Relaunch}, {Do::TapClaimAnyway}},
         .coinsGained = 400,
         .dayAfter = 8,
         .logOnce = "All rewards already claimed."},
        {.name = "23 h 59 min after a claim the button stays dead",
         .steps = {{Do::Claim}, {Do::Wait, 23h + 59min}, {Do::Leave}, {Do::Return}},
         .coinsGained = 100,
         .dayAfter = 2},
        {.name = "24 h after a claim coming back offers the next day",
         .steps = {{Do::Claim}, {Do::Wait, 24h}, {Do::Leave}, {Do::Return}},
         .coinsGained = 100,
         .dayAfter = 2,
         .claimable = true,
         .popupOpen = true},
        {.name = "24 h after a claim the next start offers the next day",
         .steps = {{Do::Claim}, {Do::Wait, 24h}, {Do::Quit}, {Do::Relaunch}},
         .coinsGained = 100,
         .dayAfter = 2,
         .claimable = true,
         .popupOpen = true,
         .reminders = {{kWaiting, 5}}},
        {.name = "three days away, the claim is the next day's, not a later one",
         .storedDay = 3,
         .lastClaimAgo = 72h,
         .steps = {{Do::Claim}},
         .coinsGained = 200,
         .dayAfter = 4,
         .reminders = {{kNext, 86400}}},
        {.name = "leaving with a reward waiting leaves a reminder 5 s later",
         .steps = {{Do::Leave}},
         .claimable = true,
         .popupOpen = true,
         .reminders = {{kWaiting, 5}}},
        {.name = "coming back cancels the waiting reminder",
         .steps = {{Do::Leave}, {Do::Return}},
         .claimable = true,
         .popupOpen = true},
        {.name = "claim, leave, back two hours later, leave again: no reminder stands",
         .steps = {{Do::Claim}, {Do::Leave}, {Do::Wait, 2h}, {Do::Return}, {Do::Leave}},
         .coinsGained = 100,
         .dayAfter = 2},
        {.name = "quitting 10 h after a claim sets the reminder 14 h ahead",
         .steps = {{Do::Claim}, {Do::Wait, 10h}, {Do::Quit}},
         .coinsGained = 100,
         .dayAfter = 2,
         .reminders = {{kNext, 14 * 3600}}},
        {.name = "debug mode: the next reminder is a minute ahead",
         .steps = {{Do::DebugDelay, 60s}, {Do::Claim}},
         .coinsGained = 100,
         .dayAfter = 2,
         .reminders = {{kNext, 60}}},
        {.name = "debug mode: 59 s after a claim nothing is due",
         .steps = {{Do::DebugDelay, 60s}, {Do::Claim}, {Do::Leave}, {Do::Wait, 59s}, {Do::Return}},
         .coinsGained = 100,
         .dayAfter = 2},
        {.name = "debug mode: a minute after a claim the next day is due",
         .steps = {{Do::DebugDelay, 60s}, {Do::Claim}, {Do::Leave}, {Do::Wait, 60s}, {Do::Return}},
         .coinsGained = 100,
         .dayAfter = 2,
         .claimable = true,
         .popupOpen = true},
        {.name = "a claim time that does not read counts as due",
         .storedDay = 2,
         .storedClaimText = "yesterday at noon",
         .dayAfter = 2,
         .claimable = true,
         .popupOpen = true},
        {.name = "clock set back: a claim stored three days ahead locks for one interval only",
         .storedDay = 2,
         .lastClaimAgo = -72h,
         .steps = {{Do::Leave}, {Do::Wait, 23h}, {Do::Return}},
         .dayAfter = 2,
         .logOnce = "is later than now"},
        {.name = "clock set back: one interval later the next day pays once",
         .storedDay = 2,
         .lastClaimAgo = -72h,
         .steps = {{Do::Leave}, {Do::Wait, 24h}, {Do::Return}, {Do::Claim}, {Do::Claim}},
         .coinsGained = 150,
         .dayAfter = 3,
         .popupOpen = true,  // opened again by hand for the second try
         .reminders = {{kNext, 86400}},
         .logOnce = "is later than now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ended before its directory is removed, so that no running game still uses the files or
        // writes them back.
        session.reset();
        std::filesystem::remove_all(dir.path());
        // Earlier cases have moved the clock, so each one sets it again. The start lies two days
        // before the new year, which makes the 48 h wait and the stamp 72 h ahead cross into
        // another year.
        wallNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 9h;
        // The log outlives a session; lines left by the previous case would upset the exact counts
        // below.
        log.Clear();
        StartGame();
        // Seeding comes after the start and before the menu, so the calendar on the menu already
        // works from these values.
        if (c.storedDay) store().SetInt("CurrentRewardDay", c.storedDay);
        if (c.lastClaimAgo)
            store().SetString("LastClaimTime", sizzle::FormatRoundTrip(wallNow - *c.lastClaimAgo, 60));
        if (c.storedClaimText) store().SetString("LastClaimTime", c.storedClaimText);
        ASSERT_TRUE(RunUntilScene("0_MainMenu"));
        Frames(2);
        // Taken after seeding and loading, so `coinsGained` counts what the steps pay and not the
        // opening balance.
        const int coinsAtStart = store().GetInt("PlayerCoins");

        for (const Step& step : c.steps) {
            switch (step.what) {
                case Do::Claim:
                    Claim();
                    break;
                case Do::TapClaimAnyway:
                    // What a tap would do if the button let it through.
                    Manager()->ClaimReward();
                    // At day 8 this direct call must log that all rewards are claimed and leave
                    // the coins as they were.
                    Frames(1);
                    break;
                case Do::Wait:
                    // No frame runs here; the game meets the new time in the step that follows, as
                    // after a real absence.
                    wallNow += step.by;
                    break;
                // As the window (or the phone) reports it: through the input stream.
                case Do::Leave:
                    engine().input().Inject({InputEvent::Kind::FocusLost});
                    Frames(1);
                    break;
                case Do::Return:
                    engine().input().Inject({InputEvent::Kind::FocusGained});
                    Frames(1);
                    // A return is greeted by an app-open ad; the calendar is read once the
                    // player is back in the game.
                    RunUntilNoAdCovers();
                    break;
                case Do::Quit:
                    // The session object is kept, because `Reminders()` still has to read what the
                    // shutdown left scheduled.
                    session->Shutdown();
                    break;
                case Do::Relaunch:
                    Relaunch();
                    break;
                case Do::DebugDelay:
                    // Set on the manager of the running scene, so it has to come before the
                    // `Claim` whose reminder should use the shorter delay.
                    Manager()->debugMode = true;
                    Manager()->rewardDelaySeconds = static_cast<int>(step.by.count());
                    break;
            }
        }

        EXPECT_EQ(store().GetInt("PlayerCoins") - coinsAtStart, c.coinsGained);
        // The fallback 1 lets a fresh install pass whether or not the key has been written yet.
        EXPECT_EQ(store().GetInt("CurrentRewardDay", 1), c.dayAfter);
        EXPECT_EQ(Claimable(), c.claimable);
        EXPECT_EQ(Shown("DailyRewardPanal"), c.popupOpen);
        EXPECT_EQ(Reminders(), c.reminders);
        if (c.logOnce) {
            EXPECT_EQ(log.Count(c.logOnce), 1) << c.logOnce;
        } else {
            EXPECT_FALSE(log.Contains("is later than now"));
        }
    }
}

// Follows one claim along its timeline: tick, sound and flying coins at once, the label at about 2
// s, the closing popup at about 3 s, and then the same state read back after a relaunch.
TEST_F(DailyRewardTest, AClaimTicksTheDayBurstsItsCoinsAndTheLabelCatchesUpWhenTheyLand) {
    Launch();
    ASSERT_TRUE(Shown("DailyRewardPanal"));
    // Both pointers serve until the relaunch below; after it the days are looked up by name again.
    GameObject* day1 = Object("Day1");
    GameObject* day2 = Object("Day2");
    EXPECT_FALSE(day1->FindChild("Veil")->activeSelf()) << "the day to claim is uncovered";
    EXPECT_TRUE(day2->FindChild("Veil")->activeSelf()) << "a day not yet reached stays veiled";
    // Finds the label on each call, so every check reads the text as it is at that moment.
    const auto coinsLabel = [&] { return Object("RewardCoinsText")->GetComponent<Text>()->text; };
    EXPECT_EQ(coinsLabel(), "200") << "the balance as a plain number";

    ASSERT_TRUE(Press("ClaimBtn"));
    EXPECT_FALSE(PlayedAt("ClaimSound").empty());
    EXPECT_TRUE(day1->FindChild("Tick")->activeSelf());
    EXPECT_FALSE(day2->FindChild("Tick")->activeSelf());
    EXPECT_GT(day1->FindChild("Coins")->GetComponent<ParticleSystem>()->particleCount(), 0) << "day 1's coins fly";
    EXPECT_FALSE(Claimable());

    // Together with the 0.2 s below this brackets the change: at 1.9 s the label still shows 200,
    // at 2.1 s it shows 200 + 100 = 300.
    Run(1.9f);
    EXPECT_EQ(coinsLabel(), "200") << "the label waits for the coins to land";
    Run(0.2f);
    EXPECT_EQ(coinsLabel(), "300");
    EXPECT_TRUE(Shown("DailyRewardPanal"));
    // Brings the total to 3.1 s, just past the closing time.
    Run(1.0f);
    EXPECT_FALSE(Shown("DailyRewardPanal")) << "the popup closes itself 3 s after the claim";

    // The next start shows the claimed day ticked and nothing claimable.
    Relaunch();
    // The clock has not moved since the claim, so day 2 is not due and the menu has no reason to
    // open the popup.
    EXPECT_FALSE(Shown("DailyRewardPanal"));
    ASSERT_TRUE(Press("DailyRewardBtn"));
    EXPECT_TRUE(Object("Day1")->FindChild("Tick")->activeSelf());
    EXPECT_FALSE(Object("Day2")->FindChild("Tick")->activeSelf());
    EXPECT_FALSE(Claimable());
}

TEST_F(DailyRewardTest, AClaimIsOnDiskBeforeTheNextFrame) {
    // Day 7 schedules no reminder, so nothing but the claim itself writes the store.
    for (int day : {1, 7}) {
        SCOPED_TRACE("day " + std::to_string(day));
        session.reset();
        // Also removes the copy made in the previous round; `copy_file` throws when its target
        // already exists.
        std::filesystem::remove_all(dir.path());
        StartGame();
        store().SetInt("CurrentRewardDay", day);
        // 25 h is past the 24 h interval, so the claim is due on either day.
        store().SetString("LastClaimTime", sizzle::FormatRoundTrip(wallNow - 25h, 0));
        ASSERT_TRUE(RunUntilScene("0_MainMenu"));
        Frames(2);
        const int coins = store().GetInt("PlayerCoins");
        // Called directly and followed by no frame, so a save put off until later would be missing
        // from the copy.
        Manager()->ClaimReward();

        // Killed right now, the phone still has the claim: the store file as it is on disk.
        const std::filesystem::path copy = dir.path() / "copy-after-kill.db";
        std::filesystem::copy_file(dir.path() / "store.db", copy);
        // Opens the copy, not the live file, so the check sees what had reached the disk and
        // leaves the running game's store alone.
        SettingsStore onDisk(copy);
        EXPECT_EQ(onDisk.GetInt("CurrentRewardDay"), day + 1);
        // Day 1 pays 100 and day 7 pays 400; day and coins must arrive together, or a kill could
        // lose the reward or pay it twice.
        EXPECT_EQ(onDisk.GetInt("PlayerCoins"), coins + (day == 1 ? 100 : 400));
        const std::string stamp = onDisk.GetString("LastClaimTime");
        EXPECT_TRUE(testing_support::HasRoundTripShape(stamp)) << stamp;
        EXPECT_EQ(sizzle::ParseRoundTrip(stamp), wallNow);
        // Stored after day 7 too, although no reminder is scheduled then.
        EXPECT_EQ(sizzle::ParseRoundTrip(onDisk.GetString("NextNotificationTime")), wallNow + 24h);
    }
}

TEST_F(DailyRewardTest, AReminderFiringInTheGameIsToastedAndTappingOneOpensThePopup) {
    Launch();
    Run(1.0f);  // the player allows notifications
    Manager()->TestNotification();
    // ASSERT rather than EXPECT, because the next lines index element 0 and need the list not to
    // be empty.
    ASSERT_EQ(Reminders(), (std::vector<Reminder>{{"\U0001F381 Test Notification", 10}}));
    EXPECT_EQ(session->notifications().Scheduled()[0].notification.text,
              "This is a test notification that appears after 10 seconds");
    EXPECT_EQ(store().GetInt("DailyRewardNotificationId"), session->notifications().Scheduled()[0].id);

    // One second beyond the 10 s delay; the frames after it let the game notice that the reminder
    // has fired.
    wallNow += 11s;
    Frames(2);
    ASSERT_NE(session->NotificationToast(), nullptr) << "the game shows what fired while it runs";
    // The gift sign has no picture in the game's font: the toast leaves it out rather than draw a box.
    EXPECT_EQ(session->NotificationToast()->text,
              "Test Notification<br>This is a test notification that appears after 10 seconds");
    EXPECT_TRUE(log.Contains("Notification shown in the game: \U0001F381 Test Notification"));
    Run(3.2f);
    EXPECT_EQ(session->NotificationToast(), nullptr) << "the toast goes after a few seconds";

    // Claimed and quit: the phone keeps the next-reward reminder; a day later it is in the
    // tray and the player taps it.
    Claim();
    // Shut down but not yet reset, so the reminder and its id can still be read; the id is needed
    // for the next start.
    session->Shutdown();
    ASSERT_EQ(Reminders(), (std::vector<Reminder>{{kNext, 86400}}));
    const int id = session->notifications().Scheduled()[0].id;
    session.reset();
    // An hour past the interval: the reminder has fired and the next day is claimable as well.
    wallNow += 25h;
    // Has to be set before the launch, which is when the game learns that a tap opened it.
    options.openedFromNotification = id;
    Launch();
    EXPECT_TRUE(log.Contains("app opened from notification " + std::to_string(id)));
    EXPECT_TRUE(Shown("DailyRewardPanal"));
    EXPECT_TRUE(Claimable());
    EXPECT_TRUE(session->notifications().Delivered().empty()) << "the tapped notification left the tray";

    // Claimed again, the same run back on the menu does not take the same tap twice.
    Claim();
    // Reloads the menu within the same session while the tap's id is still in `options`. Nothing
    // is due so soon after the claim, so an open popup could come only from using the tap again.
    engine().LoadScene("0_MainMenu");
    Frames(3);
    EXPECT_FALSE(Shown("DailyRewardPanal"));
    // Two claims in all: day 1 to 2 before quitting, 2 to 3 after the tap.
    EXPECT_EQ(store().GetInt("CurrentRewardDay"), 3);
}

TEST_F(DailyRewardTest, EachStartAsksForWhatIsNotGrantedAndADesktopHasNothingToAsk) {
    // The order here is the order of `logged` in each case; a line added here needs an entry in
    // every case, since the vector is indexed without a bounds check.
    const char* const lines[] = {"Requested POST_NOTIFICATIONS permission", "Requested SCHEDULE_EXACT_ALARM permission",
                                 "Is ignoring battery optimizations: False", "Requested ignore battery optimization",
                                 "Requested RECEIVE_BOOT_COMPLETED permission", "Is ignoring battery optimizations: True"};
    struct Case {
        const char* name;
        bool desktop;
        bool secondStart;
        std::vector<bool> logged;  // per line above
    };
    const Case cases[] = {
        {"a phone's first start asks for everything", false, false, {true, true, true, true, true, false}},
        {"the next start finds it all granted", false, true, {false, false, false, false, false, true}},
        {"a desktop has no permissions or power service", true, false, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.reset();
        std::filesystem::remove_all(dir.path());
        // Chosen before the launch, because the requests are made during the start.
        options.desktopSystem = c.desktop;
        Launch();
        if (c.secondStart) {
            Run(1.0f);  // the player answers the requests
            // Drops the first start's requests, which would otherwise be taken for the second's.
            log.Clear();
            Relaunch();
        }
        for (size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(log.Contains(lines[i]), c.logged[i]) << lines[i];
        EXPECT_TRUE(Shown("DailyRewardPanal")) << "the reward does not wait for the answers";
        log.Clear();
    }
}

// Takes one waiting reward from the menu, where it is dismissed, to the live screen, where it is
// claimed by hand, and checks that the round then goes on to the next scene.
TEST_F(DailyRewardTest, OnlyTheMenuOpensTheRewardByItselfTheLiveScreensButtonOffersItToo) {
    Launch();
    ASSERT_TRUE(Shown("DailyRewardPanal")) << "the menu offers the waiting reward";
    EXPECT_EQ(Object("NextRewardText")->GetComponent<Text>()->text, "Ready to claim!");
    ASSERT_TRUE(Press("DailyRewardCloseBtn"));
    EXPECT_FALSE(Shown("DailyRewardPanal"));
    GoLive();
    Frames(2);
    EXPECT_FALSE(Shown("DailyRewardPanal")) << "closed on the menu, it does not come back over MAKE IT";
    ASSERT_TRUE(Press("DailyRewardBtn")) << "the live screen's own button opens it";
    ASSERT_TRUE(Shown("DailyRewardPanal"));
    ASSERT_TRUE(Press("ClaimBtn"));
    // The store holds 200 + 100 right after the tap, while the label on screen follows later.
    EXPECT_EQ(store().GetInt("PlayerCoins"), 300);
    EXPECT_EQ(store().GetInt("CurrentRewardDay"), 2);
    Frames(2);
    // Exactly 24 h, since the clock has stood still since the claim.
    EXPECT_EQ(Object("NextRewardText")->GetComponent<Text>()->text, "Next reward in 24 h 0 min")
        << "after the claim the popup says when the next one comes";
    Run(3.5f);
    EXPECT_FALSE(Shown("DailyRewardPanal"));
    EXPECT_TRUE(RunUntil([&] { return Shown("MakeBtn"); }, 10)) << "the round goes on after the popup";
    EXPECT_TRUE(Press("MakeBtn"));
    EXPECT_TRUE(RunUntilScene("2_BurgerScene"));
}

TEST_F(DailyRewardTest, ADamagedNotificationsFileGivesOneWarningAndTheRewardWorksWithoutThem) {
    // Three kinds of damage: JSON cut off before its last brace, bytes that are not JSON at all,
    // and valid JSON with a number where a list belongs.
    for (const char* damage : {"{\"scheduled\": [{\"id\": \"x\"}]", "\x01\x02 not json", "{\"scheduled\": 7}"}) {
        SCOPED_TRACE(damage);
        session.reset();
        std::filesystem::remove_all(dir.path());
        // An `ofstream` does not create missing directories, and the file must be in place before
        // the game starts. The stream is a temporary, so the text is flushed and closed by the end
        // of its statement.
        std::filesystem::create_directories(dir.path());
        { std::ofstream(dir.path() / "notifications.json") << damage; }
        log.Clear();
        Launch();
        EXPECT_EQ(log.Count("notifications.json"), 1) << "one warning names the file";
        EXPECT_TRUE(session->notifications().Scheduled().empty());
        ASSERT_TRUE(Shown("DailyRewardPanal"));
        Claim();
        // The opening 200 plus 100 for day 1: the damaged file costs the player nothing.
        EXPECT_EQ(store().GetInt("PlayerCoins"), 300);
        EXPECT_EQ(Reminders(), (std::vector<Reminder>{{kNext, 86400}})) << "the phone starts again from nothing";
    }
}

TEST_F(DailyRewardTest, TheGamesOwnFullScreenAdIsNoLeavingNoReminderComesDuringIt) {
    // Long enough for the ad to outlast the 5 s after which a waiting reminder would fire.
    options.adsOverrides["adSeconds"] = "8";
    Launch();  // a reward waits
    Frames(2 * 60);
    sizzle::MobAdsNetwork::instance->ShowInterstitial();
    ASSERT_TRUE(RunUntil([&] { return session->ads().screen.IsBusy(); }, 2));
    Frames(60);
    // Had the ad counted as leaving, the reminder for the waiting reward would stand here.
    EXPECT_TRUE(Reminders().empty()) << "the player is still in the game";
    // Moves past those 5 s, so a reminder set by mistake would fire now and show up in the log
    // check below.
    wallNow += 6s;
    Run(6.0f);
    EXPECT_FALSE(log.Contains("Notification shown in the game"));
    ASSERT_TRUE(RunUntilNoAdCovers(5));

    // Leaving the game for real still leaves the reminder behind.
    engine().input().Inject({InputEvent::Kind::FocusLost});
    Frames(2);
    // The counterpart to the empty list above: the same waiting reward does set a reminder once
    // focus is really lost, so the earlier silence was due to the ad.
    EXPECT_EQ(Reminders(), (std::vector<Reminder>{{kWaiting, 5}}));
}

}  // namespace liveshow_test
