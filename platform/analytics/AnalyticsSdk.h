// Desktop stand-in for the phone's analytics service: events go to a JSON-lines log.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/common/MainThreadQueue.h"
#include "platform/notifications/WallClock.h"

namespace platform {

struct AnalyticsSettings {
    /// Every written event is appended here as one JSON line; empty keeps events in memory.
    std::filesystem::path logFile;
    /// Events sent before initialisation are held, up to this many; later ones are dropped.
    size_t maxBufferedEvents = 1000;
    /// Once written, at least this many of the latest events stay readable in memory
    /// (at most twice as many; a round sends some seven); the log file keeps them all.
    size_t keptEvents = 200;
    RemoteConfigSettings remoteConfig;

    /// The usual files of a data folder: "analytics.jsonl" and "remote-config.json".
    static AnalyticsSettings InDataFolder(const std::filesystem::path& dataDir);
};

/// The analytics service. It initialises only while `isOnline` says the device is online.
/// Events sent before that are buffered, as a real service does, and written in sending order
/// (with their original time) once it initialises; they are lost if the app ends first. Each
/// log line is flushed as it is written, so a killed app loses at most the line being written.
/// A log file that cannot be written is reported once; events then stay in memory only.
/// Lines look like
/// {"seq":1,"t":"2025-01-31T17:05:09.123Z","kind":"custom","name":"PlayBtnPressed","params":[]}.
class AnalyticsSdk {
public:
    /// `queue` and `isOnline` must outlive this object; `clock` stamps the events.
    AnalyticsSdk(MainThreadQueue& queue, std::function<bool()> isOnline,
                 AnalyticsSettings settings = {}, WallClock clock = SystemWallClock());
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    /// Initialises when online: writes the buffered events and starts the remote-configuration
    /// fetch. Returns whether the service is initialised; offline it stays uninitialised and
    /// may be asked again (every frame, if the caller likes).
    bool Initialize();
    bool IsInitialized() const { return initialized_; }

    /// A custom event; `params` keep their order. An empty name is refused with a warning.
    void CustomEvent(const std::string& name, EventParams params = {});
    /// Progress of `stage` within `environment`, with an optional number.
    void ProgressionEvent(ProgressionKind kind, const std::string& environment,
                          const std::string& stage, std::optional<int> value = std::nullopt);
    /// A full-screen ad that was shown, where, which unit and which network served it.
    void AdEvent(AdKind kind, const std::string& location, const std::string& adId,
                 const std::string& provider);
    void PurchaseEvent(const std::string& store, const std::string& currency, double amount,
                       const std::string& item, const std::string& category);

    /// The events accepted in this run, in sending order: every buffered one, and of the
    /// written ones the latest (see AnalyticsSettings::keptEvents).
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    /// Events waiting for initialisation.
    size_t BufferedCount() const { return initialized_ ? 0 : events_.size(); }

    /// The remote configuration behind this service; fetched once it initialises.
    RemoteConfig& Remote() { return remote_; }

private:
    void Send(AnalyticsEvent event);
    void Write(const AnalyticsEvent& event);

    std::function<bool()> isOnline_;
    AnalyticsSettings settings_;
    WallClock clock_;
    RemoteConfig remote_;
    std::vector<AnalyticsEvent> events_;
    std::ofstream log_;
    bool initialized_ = false;
    bool logBroken_ = false;
    bool dropReported_ = false;
    uint64_t nextSeq_ = 1;
};

}  // namespace platform
