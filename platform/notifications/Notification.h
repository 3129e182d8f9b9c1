// The reminders the game leaves with the phone: a channel and the notifications sent on it.
#pragma once

#include <chrono>
#include <string>

namespace platform {

enum class NotificationImportance { None, Min, Low, Default, High };
enum class LockScreenVisibility { Public, Private, Secret };

/// A category of notifications that the player can tune in the phone's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool lights = false;
    bool vibration = false;
    bool badge = true;
    bool bypassDoNotDisturb = false;
    LockScreenVisibility lockScreen = LockScreenVisibility::Private;
};

/// One notification to show at `fireTime` on the channel named by `channel`.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::string channel;
    bool dismissOnTap = true;
};

/// A notification the phone holds, with the id it was given.
struct ScheduledNotification {
    int id = -1;
    Notification notification;
};

}  // namespace platform
