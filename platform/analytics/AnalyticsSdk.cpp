// Desktop stand-in for the phone's analytics service: events go to a JSON-lines log.
#include "platform/analytics/AnalyticsSdk.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Turns analytics events into numbered, timestamped records and appends them to a log, one JSON
// object per line. The event methods each fill in a record and pass it to Send, which numbers it,
// stamps it and stores it in events_; before initialisation it waits there, afterwards it also
// goes straight to Write. Initialize, once the device is online, writes the waiting events in
// order and starts the remote configuration fetch. A failing log does not stop this flow, as
// events still collect in memory.
std::string IsoUtcMillis(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    // Floor, so that times before 1970 still get a fraction in 0..999.
    long long secs = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    // For -1 ms the division gives 0 and the remainder is -1, so secs becomes -1 and frac is -1 +
    // 1000 = 999: the time reads 23:59:59.999 on the last day of 1969.
    int frac = static_cast<int>(ms - secs * 1000);
    std::time_t tt = static_cast<std::time_t>(secs);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[64];  // room for any int the compiler can imagine in each field
    // tm counts years from 1900 and months from 0, so January 2025 arrives as 125 and 0.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, frac);
    return buf;
}

// Ordered, so every line reads seq, time, kind first.
nlohmann::ordered_json ToJson(const AnalyticsEvent& e) {
    nlohmann::ordered_json j = {{"seq", e.seq}, {"t", e.time}, {"kind", ToText(e.kind)}};
    switch (e.kind) {
        case AnalyticsEventKind::Custom: {
            j["name"] = e.name;
            auto params = nlohmann::ordered_json::array();
            // Each pair becomes a two-element array instead of an object member, so a key that
            // occurs twice keeps both values.
            for (const auto& [key, value] : e.params)
                params.push_back(nlohmann::ordered_json::array({key, value}));
            j["params"] = std::move(params);
            break;
        }
        case AnalyticsEventKind::Progression:
            j["progression"] = ToText(e.progression);
            j["environment"] = e.environment;
            j["stage"] = e.stage;
            // Left out when not given, so a reader of the log can tell no value from a value of 0.
            if (e.value) j["value"] = *e.value;
            break;
        case AnalyticsEventKind::Ad:
            j["adKind"] = ToText(e.adKind);
            j["location"] = e.location;
            j["adId"] = e.adId;
            j["provider"] = e.provider;
            break;
        case AnalyticsEventKind::Purchase:
            j["store"] = e.store;
            j["currency"] = e.currency;
            j["amount"] = e.amount;
            j["item"] = e.item;
            j["category"] = e.category;
            break;
    }
    return j;
}

}  // namespace

const char* ToText(AnalyticsEventKind kind) {
    switch (kind) {
        case AnalyticsEventKind::Custom:
            return "custom";
        case AnalyticsEventKind::Progression:
            return "progression";
        case AnalyticsEventKind::Ad:
            return "ad";
        case AnalyticsEventKind::Purchase:
            return "purchase";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the caller still
    // gets a valid string.
    return "unknown";
}

const char* ToText(ProgressionKind kind) {
    switch (kind) {
        case ProgressionKind::Started:
            return "started";
        case ProgressionKind::Completed:
            return "completed";
        case ProgressionKind::Failed:
            return "failed";
    }
    return "unknown";
}

const char* ToText(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Reward:
            return "reward";
    }
    return "unknown";
}

AnalyticsSettings AnalyticsSettings::InDataFolder(const std::filesystem::path& dataDir) {
    AnalyticsSettings s;
    s.logFile = dataDir / "analytics.jsonl";
    s.remoteConfig.file = dataDir / "remote-config.json";
    return s;
}

// remote_ is given the members because the parameters have been moved from by then; this relies on
// isOnline_ and settings_ being declared before remote_. An empty clock falls back to the system
// clock.
AnalyticsSdk::AnalyticsSdk(MainThreadQueue& queue, std::function<bool()> isOnline,
                           AnalyticsSettings settings, WallClock clock)
    : isOnline_(std::move(isOnline)),
      settings_(std::move(settings)),
      clock_(clock ? std::move(clock) : SystemWallClock()),
      remote_(queue, isOnline_, settings_.remoteConfig) {}

bool AnalyticsSdk::Initialize() {
    // Once initialised the service stays so, even if the device goes offline later, so the buffer
    // is written and the fetch started only once.
    if (initialized_) return true;
    if (!isOnline_()) {
        // Debug only: the game asks again every frame while the device is offline.
        spdlog::debug("Analytics: offline, not initialised");
        return false;
    }
    initialized_ = true;
    spdlog::info("Analytics: initialised, writing {} buffered events", events_.size());
    // The events stay in events_ after being written; trimming waits for the next Send.
    for (const auto& e : events_) Write(e);
    remote_.Fetch();
    return true;
}

void AnalyticsSdk::CustomEvent(const std::string& name, EventParams params) {
    if (name.empty()) {
        spdlog::warn("Analytics: custom event without a name dropped");
        return;
    }
    // Fields not named here keep their defaults, and ToJson reads only those that belong to the
    // kind.
    Send({.kind = AnalyticsEventKind::Custom, .name = name, .params = std::move(params)});
}

void AnalyticsSdk::ProgressionEvent(ProgressionKind kind, const std::string& environment,
                                    const std::string& stage, std::optional<int> value) {
    Send({.kind = AnalyticsEventKind::Progression,
          .progression = kind,
          .environment = environment,
          .stage = stage,
          .value = value});
}

void AnalyticsSdk::AdEvent(AdKind kind, const std::string& location, const std::string& adId,
                           const std::string& provider) {
    Send({.kind = AnalyticsEventKind::Ad,
          .adKind = kind,
          .location = location,
          .adId = adId,
          .provider = provider});
}

void AnalyticsSdk::PurchaseEvent(const std::string& store, const std::string& currency,
                                 double amount, const std::string& item,
                                 const std::string& category) {
    Send({.kind = AnalyticsEventKind::Purchase,
          .store = store,
          .currency = currency,
          .amount = amount,
          .item = item,
          .category = category});
}

void AnalyticsSdk::Send(AnalyticsEvent event) {
    // A full buffer keeps the oldest events and refuses the new one. Returning before the
    // numbering means that a dropped event leaves no gap in seq.
    if (!initialized_ && events_.size() >= settings_.maxBufferedEvents) {
        if (!dropReported_) {
            spdlog::warn("Analytics: {} events wait for initialisation; dropping later ones",
                         events_.size());
            dropReported_ = true;
        }
        return;
    }
    event.seq = nextSeq_++;
    event.time = IsoUtcMillis(clock_());
    events_.push_back(std::move(event));
    if (!initialized_) return;
    // The parameter has been moved from, so the stored copy is written, and before trimming can
    // remove it. With keptEvents at 200, the 401st event removes the oldest 201, and the next trim
    // comes 201 events later, so few sends pay for moving the rest.
    Write(events_.back());
    // Written events are only kept as a recent history; a long session must not grow.
    if (events_.size() > 2 * settings_.keptEvents)
        events_.erase(events_.begin(), events_.end() - static_cast<std::ptrdiff_t>(settings_.keptEvents));
}

void AnalyticsSdk::Write(const AnalyticsEvent& event) {
    // logBroken_ is never cleared, so after one failure this object does not try the log again.
    if (settings_.logFile.empty() || logBroken_) return;
    if (!log_.is_open()) {
        std::error_code ec;
        // A bare file name has no folder to create. The error code keeps a failure from throwing;
        // a folder that is still missing shows up as the failed open below.
        if (settings_.logFile.has_parent_path())
            std::filesystem::create_directories(settings_.logFile.parent_path(), ec);
        // Appending keeps the lines of earlier runs, so seq starts again at 1 within the same
        // file.
        log_.open(settings_.logFile, std::ios::app | std::ios::binary);
        if (!log_) {
            spdlog::error("Analytics: cannot open event log '{}'; events stay in memory",
                          settings_.logFile.string());
            logBroken_ = true;
            return;
        }
    }
    // Replace bad UTF-8 rather than throw: event names come from game text.
    log_ << ToJson(event).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
         << '\n';
    // The stream buffers its output, so an error such as a full disk may appear only on the flush;
    // the check has to come after it.
    log_.flush();
    if (!log_) {
        spdlog::error("Analytics: writing the event log '{}' failed; events stay in memory",
                      settings_.logFile.string());
        logBroken_ = true;
    }
}

}  // namespace platform
