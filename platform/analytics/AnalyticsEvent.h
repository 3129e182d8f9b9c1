// One event handed to the analytics service: a custom, progression, ad or purchase event.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AnalyticsEventKind { Custom, Progression, Ad, Purchase };
/// Progress through a stage, with the service's numbering.
enum class ProgressionKind { Started = 0, Completed = 1, Failed = 2 };
/// Full-screen ad formats, with the service's numbering.
enum class AdKind { Interstitial = 0, Reward = 1 };

/// Custom-event parameters, kept in the order they were added.
using EventParams = std::vector<std::pair<std::string, std::string>>;

/// What was sent, as the service recorded it. Only the fields of the event's kind are set.
struct AnalyticsEvent {
    AnalyticsEventKind kind = AnalyticsEventKind::Custom;
    /// 1 for the first event of the run, one more for each later event.
    uint64_t seq = 0;
    /// Moment of sending, ISO 8601 UTC with milliseconds ("2025-01-31T17:05:09.123Z").
    std::string time;

    std::string name;    ///< custom
    EventParams params;  ///< custom

    ProgressionKind progression = ProgressionKind::Started;
    std::string environment;   ///< progression
    std::string stage;         ///< progression
    std::optional<int> value;  ///< progression, when given

    AdKind adKind = AdKind::Interstitial;
    std::string location;  ///< ad
    std::string adId;      ///< ad
    std::string provider;  ///< ad

    std::string store;     ///< purchase
    std::string currency;  ///< purchase
    double amount = 0;     ///< purchase
    std::string item;      ///< purchase
    std::string category;  ///< purchase
};

/// The lower-case words the event log uses: "custom", "started", "interstitial"...
const char* ToText(AnalyticsEventKind kind);
const char* ToText(ProgressionKind kind);
const char* ToText(AdKind kind);

}  // namespace platform
