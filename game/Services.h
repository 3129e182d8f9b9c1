// The phone services the game talks to, set up by the app (or a test) before the first scene.
#pragma once

#include <optional>

#include "platform/notifications/WallClock.h"

namespace platform {
class AdsServices;
class AnalyticsSdk;
class Haptics;
class LocalNotifications;
class Browser;
}  // namespace platform

namespace sizzle {

/// Plain pointers owned by whoever made the services (the app's main, a test fixture);
/// they outlive every scene. Any of them may be null: the game then skips that service
/// with a log line, as it does when a real SDK is missing.
struct Services {
    platform::AdsServices* ads = nullptr;
    platform::AnalyticsSdk* analytics = nullptr;
    platform::Haptics* haptics = nullptr;
    platform::LocalNotifications* notifications = nullptr;
    platform::Browser* browser = nullptr;
    /// The calendar clock of the phone: every date the game stores or schedules by is read
    /// here, so a test (or a player setting the phone's clock) moves all of them together.
    /// Empty reads the system clock.
    platform::WallClock clock;

    /// The run's seed for the game's own random choices that a repeated run must repeat
    /// (the catch game's drops), so two runs with one `--seed` show the same pictures.
    /// Empty (no session) draws a fresh seed from the system each time.
    std::optional<unsigned> seed;
    /// A seed for one random sequence: `seed` when the run has one, a fresh one otherwise.
    unsigned RandomSeed() const;
    /// The phone's date and time now, from `clock`.
    std::chrono::system_clock::time_point Now() const;

    static Services& Get();
};

/// Puts every static of the game (scene names passed between scenes, the camera size,
/// the game manager, the balance the panels last showed) back to the state of a fresh
/// process.
void ResetGameStatics();

}  // namespace sizzle
