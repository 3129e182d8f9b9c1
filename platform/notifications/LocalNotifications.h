// Desktop stand-in for the phone's local notifications, runtime permissions and power service.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/MainThreadQueue.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/WallClock.h"

namespace platform {

/// The player's answer to a permission request.
enum class PermissionAnswer { Granted, Denied, DeniedDontAskAgain };
/// "granted", "denied", "denied-dont-ask-again".
const char* ToText(PermissionAnswer answer);

struct NotificationSettings {
    /// What the phone keeps across launches: notifications, permissions, battery exemption.
    /// Empty keeps everything in memory.
    std::filesystem::path stateFile;
    /// The simulated player's answer per permission name; others get `defaultAnswer`.
    std::map<std::string, PermissionAnswer> permissionAnswers;
    PermissionAnswer defaultAnswer = PermissionAnswer::Granted;
    /// Time the simulated player takes to answer a request or the exemption screen, seconds.
    double answerDelaySeconds = 0.5;
    /// Whether the system screen for the battery exemption exists, and what the player picks.
    bool exemptionScreenAvailable = true;
    bool exemptOnRequest = true;
    /// Without this permission granted, due notifications are dropped instead of shown.
    std::string showPermission = "android.permission.POST_NOTIFICATIONS";
    /// The app was opened by tapping the most recent notification in the tray.
    bool openedFromNotification = false;
    /// The app was opened by tapping the notification with this id in the tray; -1 when not.
    int openedFromNotificationId = -1;
    /// What the system offers. Without runtime permissions every permission counts as
    /// granted at install and nothing can be requested; without a power service there is no
    /// battery-optimisation query and no exemption screen (a desktop has neither).
    bool runtimePermissions = true;
    bool powerService = true;

    /// The usual file of a data folder: "notifications.json".
    static NotificationSettings InDataFolder(const std::filesystem::path& dataDir);
};

/// The phone side of reminders. A scheduled notification is delivered to the tray once the
/// wall clock has passed its fire time; this is checked by every call and by `Update()`, and
/// at construction for whatever fell due while the app was closed. All state is saved to
/// `stateFile` after each change (engine::WriteFileAtomically: a crash or power cut leaves the
/// old state or the new one), so a relaunch sees it as the phone would; a damaged file is
/// kept aside as "<file>.damaged-<UTC timestamp>" with one warning and the state starts empty. Channels last for the run only (the game
/// registers its channel at every start). Answers and callbacks arrive through the queue, on
/// the main thread.
class LocalNotifications {
public:
    /// `queue` must outlive this object.
    explicit LocalNotifications(MainThreadQueue& queue, NotificationSettings settings = {},
                                WallClock clock = SystemWallClock());
    /// Drops answers still on their way; their callbacks never run.
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    /// Registers or replaces the channel with `channel.id`. An empty id is refused (false).
    bool RegisterChannel(NotificationChannel channel);
    /// Null when no channel has this id. Valid until the next RegisterChannel.
    const NotificationChannel* FindChannel(const std::string& id) const;

    /// Schedules `notification` and returns its id (never reused), or -1 with `LastError()`
    /// set when its channel is not registered.
    int Schedule(const Notification& notification);
    /// Removes a scheduled or delivered notification; false when the id is unknown.
    bool Cancel(int id);
    /// Removes every notification of the app, scheduled and delivered.
    void CancelAll();
    /// Delivers what is due; `Scheduled()` and `Delivered()` do it too.
    void Update();
    /// Pending notifications in scheduling order. Valid until the next non-const call.
    const std::vector<ScheduledNotification>& Scheduled();
    /// Notifications in the tray, oldest first. Valid until the next non-const call.
    const std::vector<ScheduledNotification>& Delivered();
    /// The notification whose tap opened the app, if it was opened that way.
    const std::optional<ScheduledNotification>& LaunchNotification() const { return launch_; }
    /// The launch notification, handed over once: later calls return nothing, so a screen
    /// that opens again in the same run does not take the same tap twice.
    std::optional<ScheduledNotification> TakeLaunchNotification();
    /// Runs on the main thread for each notification shown while the app runs (after
    /// construction), in fire-time order. Replaces the previous handler; empty clears it.
    void SetShownHandler(std::function<void(const ScheduledNotification&)> handler) {
        shown_ = std::move(handler);
    }

    /// Whether the system has runtime permissions and a power service at all.
    bool HasRuntimePermissions() const { return settings_.runtimePermissions; }
    bool HasPowerService() const { return settings_.powerService; }

    /// Always true on a system without runtime permissions.
    bool HasPermission(const std::string& name) const;
    /// Asks the player for `name`; `callback` runs later with the answer. A granted
    /// permission, or one denied with "don't ask again", is answered at the next pump
    /// without asking. On a system without runtime permissions the answer is "granted".
    void RequestPermission(const std::string& name,
                           std::function<void(PermissionAnswer)> callback = {});

    /// Whether the power service exempts the app from battery optimisation.
    bool IsIgnoringBatteryOptimizations() const { return ignoringBatteryOptimizations_; }
    /// Opens the system screen asking the player for the exemption; the answer lands later.
    /// False, with `LastError()` set, when the screen cannot be opened (or there is no
    /// power service).
    bool RequestIgnoreBatteryOptimizations();

    /// Text of the last failure.
    const std::string& LastError() const { return lastError_; }

private:
    void Deliver();
    void Load();
    void Save();
    void PostTask(double delay, MainThreadQueue::Task task);
    void OpenFrom(std::vector<ScheduledNotification>::iterator tapped);

    MainThreadQueue& queue_;
    NotificationSettings settings_;
    WallClock clock_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    std::vector<ScheduledNotification> delivered_;
    std::optional<ScheduledNotification> launch_;
    bool launchTaken_ = false;
    std::function<void(const ScheduledNotification&)> shown_;
    std::map<std::string, PermissionAnswer> permissions_;  // granted or don't-ask-again only
    bool ignoringBatteryOptimizations_ = false;
    int nextId_ = 1;
    std::vector<uint64_t> tasks_;
    std::string lastError_;
    bool saveFailureReported_ = false;
};

}  // namespace platform
