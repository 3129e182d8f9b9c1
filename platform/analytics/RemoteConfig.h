// Operator-set string values that reach the game some time after the analytics service starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/common/MainThreadQueue.h"

namespace platform {

struct RemoteConfigSettings {
    /// A flat JSON object whose string values are the remote values; a boolean counts as its
    /// text ("true" / "false"); other values are ignored.
    std::filesystem::path file;
    /// Time between the service starting and the values arriving, in seconds. Longer than the
    /// game's 2 s wait before it listens, as a real fetch over the network usually is.
    double deliveryDelaySeconds = 3.0;
    /// While offline at delivery time, the fetch is tried again this often, in seconds.
    double offlineRetrySeconds = 5.0;
};

/// Simulated remote configuration. Each fetch reads the file when it is delivered, replaces the
/// values and runs every registered "remote-configuration-updated" handler on the main thread.
/// A fetch that finds no usable file writes one log line, keeps the values of any earlier fetch
/// (none the first time, so every read returns its fallback) and runs no handler.
class RemoteConfig {
public:
    using HandlerId = uint64_t;
    using Handler = std::function<void()>;

    /// `queue` and `isOnline` must outlive this object.
    RemoteConfig(MainThreadQueue& queue, std::function<bool()> isOnline,
                 RemoteConfigSettings settings = {});
    /// Drops a delivery still on its way.
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    /// Starts a fetch delivered `deliveryDelaySeconds` from now (the service calls this when it
    /// initialises). Ignored while a fetch is already on its way.
    void Fetch();
    bool FetchPending() const { return pendingTask_ != 0; }

    /// Registers a handler for every later update; the id removes it. Handlers run in the order
    /// they were added; one added during an update first runs at the next update, one removed
    /// during an update does not run any more.
    HandlerId AddUpdatedHandler(Handler handler);
    /// False when the id is unknown or already removed.
    bool RemoveUpdatedHandler(HandlerId id);

    /// The remote value of `key`, or `fallback` while it has none.
    std::string GetString(const std::string& key, const std::string& fallback) const;
    /// Number of fetches that delivered values.
    uint32_t UpdateCount() const { return updates_; }

private:
    void Deliver();
    bool Load();

    MainThreadQueue& queue_;
    std::function<bool()> isOnline_;
    RemoteConfigSettings settings_;
    std::map<std::string, std::string> values_;
    std::map<HandlerId, Handler> handlers_;
    HandlerId nextHandler_ = 1;
    uint64_t pendingTask_ = 0;
    uint32_t updates_ = 0;
};

}  // namespace platform
