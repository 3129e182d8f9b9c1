// Desktop stand-in for the phone's local notifications, runtime permissions and power service.
#include "platform/notifications/LocalNotifications.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "engine/core/OutsideFile.h"
#include "engine/core/OutsideJson.h"
#include "engine/store/DataFile.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Simulates a phone's reminder tray, permission prompts and battery exemption on a desktop,
// keeping the state in one JSON file. Construction reads that file, delivers what fell due
// meanwhile, then works out which tray entry opened the app. From then on a notification waits in
// the scheduled list until a delivery pass finds its time reached, and the pass moves it to the
// tray or drops it when the show permission is missing. Player answers are simulated as delayed
// tasks on the main thread queue, so request callbacks run after the requesting call has returned.
// Changes to stored state are followed by a rewrite of the whole file.
int64_t ToMillis(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// Fire times are stored in whole milliseconds, so a reload loses the fraction: 1500.7 ms after the
// epoch comes back as 1500 ms.
std::chrono::system_clock::time_point FromMillis(int64_t ms) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::milliseconds(ms)));
}

Json ToJson(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    return {{"id", s.id},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTimeMs", ToMillis(n.fireTime)},
            {"channel", n.channel},
            {"dismissOnTap", n.dismissOnTap}};
}

// Throws nlohmann::json::exception on a wrongly typed field; Load() catches it.
ScheduledNotification FromJson(const Json& j) {
    // Id, title, text, fire time and channel are required, as at() throws when the key is absent.
    // The icons and dismissOnTap fall back to defaults.
    ScheduledNotification s;
    s.id = j.at("id").get<int>();
    Notification& n = s.notification;
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.fireTime = FromMillis(j.at("fireTimeMs").get<int64_t>());
    n.channel = j.at("channel").get<std::string>();
    n.dismissOnTap = j.value("dismissOnTap", true);
    return s;
}

// Compares against ToText for each answer, so the spellings live in one place. Unknown text gives
// nullopt, which Load() skips without rejecting the file.
std::optional<PermissionAnswer> AnswerFromText(const std::string& text) {
    for (auto a : {PermissionAnswer::Granted, PermissionAnswer::Denied,
                   PermissionAnswer::DeniedDontAskAgain})
        if (text == ToText(a)) return a;
    return std::nullopt;
}

}  // namespace

// These texts are also the file format: after changing one, permissions saved under the old
// spelling are no longer recognised at load.
const char* ToText(PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::Granted:
            return "granted";
        case PermissionAnswer::Denied:
            return "denied";
        case PermissionAnswer::DeniedDontAskAgain:
            return "denied-dont-ask-again";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "unknown";
}

NotificationSettings NotificationSettings::InDataFolder(const std::filesystem::path& dataDir) {
    NotificationSettings s;
    s.stateFile = dataDir / "notifications.json";
    return s;
}

LocalNotifications::LocalNotifications(MainThreadQueue& queue, NotificationSettings settings,
                                       WallClock clock)
    : queue_(queue),
      settings_(std::move(settings)),
      clock_(clock ? std::move(clock) : SystemWallClock()) {
    // The order matters: Deliver() needs the loaded permissions to decide what may be shown, and
    // the tapped notification may have reached the tray only through this delivery. No shown
    // handler can be set yet, so these deliveries run none.
    Load();
    Deliver();
    // An explicit id takes precedence over the "most recent" flag, even when that id is not in the
    // tray.
    if (settings_.openedFromNotificationId >= 0) {
        const int id = settings_.openedFromNotificationId;
        auto tapped = std::find_if(delivered_.begin(), delivered_.end(),
                                   [id](const auto& s) { return s.id == id; });
        if (tapped == delivered_.end())
            spdlog::warn("Notifications: opened from notification {}, but it is not in the tray",
                         id);
        else
            OpenFrom(tapped);
    } else if (settings_.openedFromNotification) {
        if (delivered_.empty()) {
            spdlog::info("Notifications: opened from a notification, but the tray is empty");
        } else {
            // The most recent entry is the one with the latest fire time, not the highest id; on a
            // tie max_element picks the one nearer the front.
            OpenFrom(std::max_element(
                delivered_.begin(), delivered_.end(), [](const auto& a, const auto& b) {
                    return a.notification.fireTime < b.notification.fireTime;
                }));
        }
    }
}

void LocalNotifications::OpenFrom(std::vector<ScheduledNotification>::iterator tapped) {
    // Copied before the erase, which invalidates the iterator; the log line therefore reads the id
    // from launch_.
    launch_ = *tapped;
    if (tapped->notification.dismissOnTap) delivered_.erase(tapped);
    spdlog::info("Notifications: app opened from notification {}", launch_->id);
    Save();
}

std::optional<ScheduledNotification> LocalNotifications::TakeLaunchNotification() {
    if (launchTaken_) return std::nullopt;
    // Set even when there was no launch notification. launch_ itself stays filled, so
    // LaunchNotification() still returns it afterwards.
    launchTaken_ = true;
    return launch_;
}

LocalNotifications::~LocalNotifications() {
    // Queued answers point at this object; ids that already ran are simply not found.
    for (uint64_t id : tasks_) queue_.Cancel(id);
}

bool LocalNotifications::RegisterChannel(NotificationChannel channel) {
    if (channel.id.empty()) {
        lastError_ = "channel without an id";
        spdlog::warn("Notifications: refused a channel without an id");
        return false;
    }
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) {
        *it = std::move(channel);
    } else {
        // Logged before the move, which may leave channel.id empty.
        spdlog::debug("Notifications: channel '{}' registered", channel.id);
        channels_.push_back(std::move(channel));
    }
    return true;
}

const NotificationChannel* LocalNotifications::FindChannel(const std::string& id) const {
    auto it =
        std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == id; });
    return it == channels_.end() ? nullptr : &*it;
}

int LocalNotifications::Schedule(const Notification& notification) {
    Deliver();
    // Checked before an id is drawn, so a refused notification uses up no number.
    if (!FindChannel(notification.channel)) {
        lastError_ = "channel '" + notification.channel + "' is not registered";
        spdlog::warn("Notifications: not scheduled, {}", lastError_);
        return -1;
    }
    ScheduledNotification s{nextId_++, notification};
    spdlog::info(
        "Notifications: {} scheduled in {} s: {}", s.id,
        std::chrono::round<std::chrono::seconds>(notification.fireTime - clock_()).count(),
        notification.title);
    scheduled_.push_back(std::move(s));
    Save();
    // Something already due is delivered at once, as the phone would.
    Deliver();
    return nextId_ - 1;
}

bool LocalNotifications::Cancel(int id) {
    // Anything due is settled first, so a due notification still reaches the shown handler before
    // it is removed from the tray. If the show permission is missing, it is dropped here and its
    // id counts as unknown.
    Deliver();
    auto matches = [id](const ScheduledNotification& s) { return s.id == id; };
    size_t removed = std::erase_if(scheduled_, matches) + std::erase_if(delivered_, matches);
    if (removed == 0) return false;
    spdlog::debug("Notifications: {} cancelled", id);
    Save();
    return true;
}

// Leaves nextId_ alone, so ids handed out before the clearing are not given out again. With both
// lists empty the file is not rewritten.
void LocalNotifications::CancelAll() {
    if (scheduled_.empty() && delivered_.empty()) return;
    scheduled_.clear();
    delivered_.clear();
    spdlog::debug("Notifications: all cancelled");
    Save();
}

void LocalNotifications::Update() {
    Deliver();
}

const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() {
    Deliver();
    return scheduled_;
}

const std::vector<ScheduledNotification>& LocalNotifications::Delivered() {
    Deliver();
    return delivered_;
}

void LocalNotifications::Deliver() {
    const auto now = clock_();
    // Moves what is still pending to the front, keeping its order, and what is due to the back. A
    // fire time equal to now is due: with now at 100, times 150, 90, 200, 100 leave 150, 200
    // pending and 90, 100 due.
    auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(), [now](const auto& s) {
        return s.notification.fireTime > now;
    });
    if (due == scheduled_.end()) return;
    // The due entries leave scheduled_ before any handler runs, so a handler that calls back into
    // Deliver() cannot deliver them a second time.
    std::vector<ScheduledNotification> fired(std::make_move_iterator(due),
                                             std::make_move_iterator(scheduled_.end()));
    scheduled_.erase(due, scheduled_.end());
    // Scheduling order need not be fire-time order. The stable sort keeps scheduling order for
    // equal times.
    std::stable_sort(fired.begin(), fired.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    const bool mayShow = HasPermission(settings_.showPermission);
    for (auto& s : fired) {
        // The entry has already left scheduled_, so granting the permission later does not bring
        // it back.
        if (!mayShow) {
            spdlog::info("Notifications: {} not shown, {} is not granted", s.id,
                         settings_.showPermission);
            continue;
        }
        spdlog::info("Notifications: {} delivered: {}", s.id, s.notification.title);
        delivered_.push_back(s);
        // A handler may call back into this object, which changes the lists: it gets a copy.
        if (shown_) shown_(s);
    }
    Save();
}

// A name that was never answered and one refused for good both read as not granted.
bool LocalNotifications::HasPermission(const std::string& name) const {
    if (!settings_.runtimePermissions) return true;
    auto it = permissions_.find(name);
    return it != permissions_.end() && it->second == PermissionAnswer::Granted;
}

void LocalNotifications::RequestPermission(const std::string& name,
                                           std::function<void(PermissionAnswer)> callback) {
    if (!settings_.runtimePermissions) {
        PostTask(0, [callback = std::move(callback)] {
            if (callback) callback(PermissionAnswer::Granted);
        });
        return;
    }
    auto known = permissions_.find(name);
    if (known != permissions_.end()) {
        // Granted, or refused for good: the system answers without showing anything.
        PostTask(0, [answer = known->second, callback = std::move(callback)] {
            if (callback) callback(answer);
        });
        return;
    }
    // The answer is chosen now but recorded only when the task runs. Until then HasPermission()
    // stays false, and a second request for the same name takes the full delay too.
    auto configured = settings_.permissionAnswers.find(name);
    PermissionAnswer answer = configured != settings_.permissionAnswers.end()
                                  ? configured->second
                                  : settings_.defaultAnswer;
    PostTask(settings_.answerDelaySeconds, [this, name, answer, callback = std::move(callback)] {
        spdlog::info("Notifications: permission {} {}", name, ToText(answer));
        // A plain Denied is not remembered, so the next request asks again. The other two are
        // stored, and later requests get them with no delay.
        if (answer != PermissionAnswer::Denied) {
            permissions_[name] = answer;
            Save();
        }
        if (callback) callback(answer);
    });
}

bool LocalNotifications::RequestIgnoreBatteryOptimizations() {
    if (!settings_.powerService || !settings_.exemptionScreenAvailable) {
        lastError_ = "no screen handles the battery optimisation exemption";
        spdlog::warn("Notifications: {}", lastError_);
        return false;
    }
    // Already exempt: success without posting a task or changing state.
    if (ignoringBatteryOptimizations_) return true;
    PostTask(settings_.answerDelaySeconds, [this] {
        ignoringBatteryOptimizations_ = settings_.exemptOnRequest;
        spdlog::info("Notifications: battery optimisation exemption {}",
                     ignoringBatteryOptimizations_ ? "granted" : "refused");
        Save();
    });
    return true;
}

void LocalNotifications::PostTask(double delay, MainThreadQueue::Task task) {
    // The id is kept because some tasks capture this; the destructor uses it to cancel those still
    // waiting.
    tasks_.push_back(queue_.Post(delay, std::move(task)));
}

void LocalNotifications::Load() {
    if (settings_.stateFile.empty()) return;
    const engine::OutsideFile read =
        engine::ReadOutsideFile(settings_.stateFile, engine::kSettingsFileMaxBytes);
    if (read.status == engine::OutsideFile::Status::Missing) return;  // first launch
    try {
        // Thrown so that an unreadable file, a parse error and a wrongly typed field all end in
        // the one catch block below.
        if (read.status == engine::OutsideFile::Status::Refused) throw std::runtime_error(read.why);
        std::string why;
        Json doc = engine::ParseOutsideJson(read.bytes, why);
        if (doc.is_discarded()) throw std::runtime_error(why);
        // Keeps ids positive, clear of the -1 that means failure or no id: a stored -5 becomes 1.
        nextId_ = std::max(1, doc.value("nextId", 1));
        for (const auto& j : doc.value("scheduled", Json::array()))
            scheduled_.push_back(FromJson(j));
        for (const auto& j : doc.value("delivered", Json::array()))
            delivered_.push_back(FromJson(j));
        // Held in a named variable because items() only refers to the object; a temporary could be
        // gone before the loop runs.
        const Json permissions = doc.value("permissions", Json::object());
        for (const auto& [name, value] : permissions.items()) {
            auto answer = AnswerFromText(value.get<std::string>());
            // Denied is skipped to keep permissions_ to final answers; a stored one would stop the
            // player from being asked again.
            if (answer && *answer != PermissionAnswer::Denied) permissions_[name] = *answer;
        }
        ignoringBatteryOptimizations_ = doc.value("ignoringBatteryOptimizations", false);
        // Ids are never reused, even if the stored counter is behind the stored ids.
        for (const auto* list : {&scheduled_, &delivered_})
            for (const auto& s : *list) nextId_ = std::max(nextId_, s.id + 1);
    } catch (const std::exception& e) {
        // Kept aside, so the reminders it held can still be looked at, and the next save
        // writes a clean file.
        std::string error;
        const std::optional<std::filesystem::path> aside = engine::KeepAside(settings_.stateFile, error);
        spdlog::warn("Notifications: '{}' is damaged ({}); {}; starting with none", settings_.stateFile.string(),
                     e.what(), aside ? "kept it as '" + aside->string() + "'" : "could not keep it aside: " + error);
        // The exception may come halfway through, with some entries already read, so everything is
        // reset rather than left partly loaded.
        scheduled_.clear();
        delivered_.clear();
        permissions_.clear();
        ignoringBatteryOptimizations_ = false;
        nextId_ = 1;
    }
}

// Writes the full state each time. Channels and the launch notification are not part of it.
void LocalNotifications::Save() {
    if (settings_.stateFile.empty()) return;
    Json doc = {{"nextId", nextId_},
                {"scheduled", Json::array()},
                {"delivered", Json::array()},
                {"permissions", Json::object()},
                {"ignoringBatteryOptimizations", ignoringBatteryOptimizations_}};
    for (const auto& s : scheduled_) doc["scheduled"].push_back(ToJson(s));
    for (const auto& s : delivered_) doc["delivered"].push_back(ToJson(s));
    for (const auto& [name, answer] : permissions_) doc["permissions"][name] = ToText(answer);

    // Not checked: if the folder cannot be created, the write below fails and reports it.
    std::error_code ec;
    if (settings_.stateFile.has_parent_path())
        std::filesystem::create_directories(settings_.stateFile.parent_path(), ec);
    std::string error;
    // With the replace handler, invalid UTF-8 in a title or text becomes a replacement character;
    // the default handler would throw out of Save().
    const bool saved = engine::WriteFileAtomically(
        settings_.stateFile, doc.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', error);
    // Only the first failure of a run is logged, since a Save() follows nearly every change and
    // would repeat the message.
    if (!saved && !saveFailureReported_) {
        spdlog::error("Notifications: cannot save '{}': {}", settings_.stateFile.string(), error);
        saveFailureReported_ = true;
    }
}

}  // namespace platform
