// Operator-set string values that reach the game some time after the analytics service starts.
#include "platform/analytics/RemoteConfig.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/OutsideFile.h"
#include "engine/core/OutsideJson.h"

namespace platform {

RemoteConfig::RemoteConfig(MainThreadQueue& queue, std::function<bool()> isOnline,
                           RemoteConfigSettings settings)
    : queue_(queue), isOnline_(std::move(isOnline)), settings_(std::move(settings)) {}

RemoteConfig::~RemoteConfig() {
    // The queued delivery points at this object; it must not run once we are gone.
    if (pendingTask_ != 0) queue_.Cancel(pendingTask_);
}

void RemoteConfig::Fetch() {
    if (pendingTask_ != 0) return;
    pendingTask_ = queue_.Post(settings_.deliveryDelaySeconds, [this] { Deliver(); });
}

RemoteConfig::HandlerId RemoteConfig::AddUpdatedHandler(Handler handler) {
    HandlerId id = nextHandler_++;
    handlers_.emplace(id, std::move(handler));
    return id;
}

bool RemoteConfig::RemoveUpdatedHandler(HandlerId id) {
    return handlers_.erase(id) > 0;
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void RemoteConfig::Deliver() {
    pendingTask_ = 0;
    if (!isOnline_()) {
        // A real fetch waits for the network to come back; the game never asks again.
        spdlog::debug("Remote configuration: offline, trying again in {} s",
                      settings_.offlineRetrySeconds);
        pendingTask_ = queue_.Post(settings_.offlineRetrySeconds, [this] { Deliver(); });
        return;
    }
    if (!Load()) return;
    ++updates_;
    // Walk a snapshot of ids and look each one up again: a handler may add or remove handlers.
    std::vector<HandlerId> ids;
    for (const auto& entry : handlers_) ids.push_back(entry.first);
    for (HandlerId id : ids) {
        auto it = handlers_.find(id);
        if (it == handlers_.end()) continue;
        Handler handler = it->second;  // the handler may remove itself while it runs
        if (handler) handler();
    }
}

bool RemoteConfig::Load() {
    const std::string path = settings_.file.string();
    const engine::OutsideFile read =
        engine::ReadOutsideFile(settings_.file, engine::kSettingsFileMaxBytes);
    if (read.status == engine::OutsideFile::Status::Missing) {
        spdlog::info("Remote configuration: no file at '{}'; no remote values", path);
        return false;
    }
    if (read.status == engine::OutsideFile::Status::Refused) {
        spdlog::warn("Remote configuration: '{}' not read: {}; no remote values", path, read.why);
        return false;
    }
    const std::string& content = read.bytes;
    if (content.find_first_not_of(" \t\r\n") == std::string::npos) {
        spdlog::warn("Remote configuration: '{}' is empty; no remote values", path);
        return false;
    }
    // The parser does not throw on bad input; this is for what nobody foresaw, so that the
    // file can never stop the game.
    try {
        std::string why;
        nlohmann::json doc = engine::ParseOutsideJson(content, why);
        if (doc.is_discarded() || !doc.is_object()) {
            spdlog::warn("Remote configuration: '{}' is not a JSON object{}; no remote values", path,
                         why.empty() ? "" : " (" + why + ")");
            return false;
        }
        std::map<std::string, std::string> values;
        std::string ignored;
        for (const auto& [key, value] : doc.items()) {
            if (value.is_string()) {
                values[key] = value.get<std::string>();
            } else if (value.is_boolean()) {
                // Operators write switches as JSON booleans as often as text; a boolean
                // reads as its text, so `false` switches a placement off as "false" does.
                values[key] = value.get<bool>() ? "true" : "false";
            } else {
                ignored += (ignored.empty() ? "" : ", ") + key;
            }
        }
        if (!ignored.empty())
            spdlog::warn("Remote configuration: '{}': ignored keys without a string or boolean value: {}", path,
                         ignored);
        values_ = std::move(values);
    } catch (const std::exception& e) {
        spdlog::warn("Remote configuration: '{}' could not be read ({}); no remote values", path,
                     e.what());
        return false;
    }
    spdlog::debug("Remote configuration updated: {} values", values_.size());
    return true;
}

}  // namespace platform
