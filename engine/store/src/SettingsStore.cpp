// The game's persistent key-value store of ints, floats and strings, kept in one SQLite file.
#include "engine/store/SettingsStore.h"

#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <algorithm>
#include "engine/core/Compat.h"
#include <chrono>
#include <climits>
#include <system_error>
#include <thread>

#include "engine/store/DataFile.h"
#include "engine/store/src/StoreFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Renames the damaged file (and SQLite's side files, whose stale journal could otherwise be
// played into the new database) so the player's old data is kept for a later look.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::optional<fs::path> target = KeepAside(file, error);
    if (!target) return std::nullopt;
    std::error_code ec;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const fs::path side = file.string() + suffix;
        if (fs::exists(fs::symlink_status(side, ec))) {
            fs::rename(side, target->string() + suffix, ec);
        }
    }
    return target;
}

// Opens the file again after moving the damaged one aside; logs the one warn line for it.
StoreFile::OpenResult ReplaceDamaged(StoreFile& db, const fs::path& file, const std::string& why,
                                     std::string& error) {
    const std::optional<fs::path> target = MoveAside(file, error);
    if (!target) {
        error = "it is damaged (" + why + ") and could not be moved aside: " + error;
        return StoreFile::OpenResult::Unavailable;
    }
    spdlog::warn("SettingsStore: '{}' is damaged ({}); moved it aside to '{}' and started anew",
                 file.string(), why, target->string());
    const StoreFile::OpenResult result = db.Open(file);
    error = db.Error();
    return result;
}

// At launch a lock held by another program is waited for this long, this many times, with
// this pause in between: long enough for a backup tool to finish with a small file, short
// enough not to hold up the start.
constexpr int kLaunchAttempts = 3;
constexpr int kLaunchBusyMs = 150;
constexpr int kLaunchRetryMs = 100;
// Before a Save the game runs on meanwhile, so the retry waits only briefly.
constexpr int kRetryBusyMs = 50;

const std::string kNotReadProblem =
    "Progress is not being saved: the saved game cannot be read right now.";
const std::string kNotWrittenProblem =
    "Progress is not being saved: the saved game cannot be written right now.";

// Keeps a copy of the file aside before the rows it cannot read are dropped (and ints beyond
// the range written back at the range's end), with one warn line. False, with `why`, when no
// copy could be made: the file must not be written then.
bool SetAsideUnreadable(StoreFile& db, const fs::path& file,
                        const std::vector<StoreFile::Unreadable>& unreadable, std::string& why) {
    std::string listed;
    for (const StoreFile::Unreadable& entry : unreadable) {
        if (!listed.empty()) listed += "; ";
        listed += "'" + entry.key + "' " + entry.why;
        if (entry.readAs) {
            listed += ", read as " + std::to_string(std::get<int>(*entry.readAs));
        } else {
            listed += ", left out";
        }
    }
    // The file keeps these rows until a copy of it is safe: a later write of the key, or of
    // every key, would drop what they held for good.
    std::string error;
    const std::optional<fs::path> copy = KeepCopyAside(file, error);
    if (!copy) {
        why = "it holds " + std::to_string(unreadable.size()) + " entries that cannot be read (" +
              listed + ") and no copy of it could be kept aside: " + error;
        return false;
    }
    spdlog::warn("SettingsStore: '{}' holds {} entries that cannot be read as they are ({}); kept a "
                 "copy of the file as '{}'",
                 file.string(), unreadable.size(), listed, copy->string());
    // With the copy safe, the file is made to hold what is read from it, so the next launch
    // reads it cleanly and keeps no second copy.
    std::vector<StoreFile::Change> cleanup;
    cleanup.reserve(unreadable.size());
    for (const StoreFile::Unreadable& entry : unreadable) {
        cleanup.push_back({entry.key, entry.readAs ? &*entry.readAs : nullptr});
    }
    if (!db.Commit(cleanup, false)) {
        spdlog::warn("SettingsStore: could not take the unreadable entries out of '{}' yet ({}); the "
                     "copy stays the one to look at",
                     file.string(), db.Error());
    }
    return true;
}

template <typename T>
const T* Find(const auto& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

SettingsStore::SettingsStore(fs::path file, std::set<std::string, std::less<>> countingKeys)
    : file_(std::move(file)), countingKeys_(std::move(countingKeys)) {
    if (file_.empty()) {
        read_ = true;
        return;
    }
    std::string why;
    for (int attempt = 1;; ++attempt) {
        if (Connect(why, {}, kLaunchBusyMs) && ReadStored(why)) return;
        if (attempt == kLaunchAttempts) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kLaunchRetryMs));
    }
    if (nothingStored_) {
        // Not yet created is not unreadable: there is nothing to keep from being written
        // over, so this is a new game, saved as soon as the file can be made.
        read_ = true;
        saveProblem_ = kNotWrittenProblem;
        spdlog::warn("SettingsStore: cannot create '{}' ({}); starting a new game. Progress is not "
                     "being saved until it can be written",
                     file_.string(), why);
        return;
    }
    saveProblem_ = kNotReadProblem;
    spdlog::warn("SettingsStore: cannot read '{}' ({}); starting from defaults. Progress is not "
                 "being saved until it can be read; it is never written over meanwhile",
                 file_.string(), why);
}

bool SettingsStore::ReadStored(std::string& why) {
    ValueMap stored;
    std::vector<StoreFile::Unreadable> unreadable;
    const auto keep = [&stored](std::string key, Value value) {
        stored.insert_or_assign(std::move(key), std::move(value));
    };
    if (!db_->ReadAll(keep, unreadable)) {
        if (!db_->ErrorIsDamage()) {
            why = db_->Error();
            db_.reset();
            return false;
        }
        // The checks at open passed but a page further in is bad.
        stored.clear();
        unreadable.clear();
        const std::string damage = db_->Error();
        if (!Connect(why, damage, StoreFile::kCommitBusyMs)) return false;
    }
    if (!unreadable.empty() && !SetAsideUnreadable(*db_, file_, unreadable, why)) {
        db_.reset();
        return false;
    }
    // The changes since launch go on top of what the file holds; see the class comment.
    for (auto& [key, value] : stored) {
        const auto now = values_.find(key);
        if (!dirty_.contains(key)) {
            values_.insert_or_assign(key, std::move(value));
        } else if (now != values_.end() && countingKeys_.contains(key) &&
                   std::holds_alternative<int>(value) && std::holds_alternative<int>(now->second)) {
            // Nothing was read before, so the value at launch was 0.
            const int64_t sum = int64_t{std::get<int>(value)} + std::get<int>(now->second);
            now->second = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
        }
    }
    if (!read_ && !dirty_.empty()) {
        spdlog::info("SettingsStore: read '{}' at last; put the {} change(s) made since launch on "
                     "top of what it holds",
                     file_.string(), dirty_.size());
    }
    read_ = true;
    return true;
}

SettingsStore::~SettingsStore() {
    if (HasUnsavedChanges()) Save();
}

std::optional<SettingsStore::FileIdentity> SettingsStore::IdentityOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

bool SettingsStore::Connect(std::string& why, const std::string& damage, int busyMs) {
    db_.reset();
    auto db = std::make_unique<StoreFile>();
    StoreFile::OpenResult result = StoreFile::OpenResult::Damaged;
    why = damage;
    if (damage.empty()) {
        result = db->Open(file_, busyMs);
        why = db->Error();
    }
    if (result == StoreFile::OpenResult::Damaged) {
        const std::string reason = why;
        result = ReplaceDamaged(*db, file_, reason, why);
    }
    nothingStored_ = result == StoreFile::OpenResult::Unavailable && db->FoundNothingStored();
    if (result != StoreFile::OpenResult::Ready) return false;
    db_ = std::move(db);
    openFile_ = IdentityOf(file_);
    return true;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(values_, key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        const Value& old = it->second;
        // Bits, not ==, so that NaN equals itself and -0 differs from 0.
        const bool same = old.index() == value.index() &&
                          (std::holds_alternative<float>(old)
                               ? std::bit_cast<uint32_t>(std::get<float>(old)) ==
                                     std::bit_cast<uint32_t>(std::get<float>(value))
                               : old == value);
        if (same) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_.emplace(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.emplace(key);
}

bool SettingsStore::HasUnsavedChanges() const {
    // An unread file counts: a Save then tries to read it.
    return !dirty_.empty() || !read_;
}

bool SettingsStore::Save() {
    if (file_.empty()) {
        dirty_.clear();
        return true;
    }
    // While the connection is open the file it holds cannot be reused, so a different file
    // at the path means ours was removed or replaced and no longer holds earlier Saves.
    const bool lost = db_ && IdentityOf(file_) != openFile_;
    if (lost) db_.reset();
    // A new connection may be to a new file, or to one that failed mid-commit: write every
    // key, not just the changed ones. values_ holds every key once the file was read.
    const bool replaceAll = !db_;
    const bool wasRead = read_;
    std::string why;
    if (!db_ && (!Connect(why, {}, read_ ? StoreFile::kCommitBusyMs : kRetryBusyMs) ||
                 (!read_ && !ReadStored(why)))) {
        db_.reset();
        if (!read_) {
            spdlog::error("SettingsStore: '{}' still cannot be read ({}); not saving, so as not "
                          "to write over it. {} unsaved change(s) kept in memory",
                          file_.string(), why, dirty_.size());
        } else {
            saveProblem_ = kNotWrittenProblem;
            spdlog::error("SettingsStore: saving '{}' failed ({}); {} unsaved change(s) kept in memory",
                          file_.string(), why, dirty_.size());
        }
        return false;
    }
    // Nothing to write: the open file holds every key, or it was just read into memory.
    if (dirty_.empty() && (!replaceAll || !wasRead)) {
        saveProblem_.clear();
        return true;
    }
    const auto changesFor = [this](bool all) {
        std::vector<StoreFile::Change> changes;
        if (all) {
            changes.reserve(values_.size());
            for (const auto& [key, value] : values_) changes.push_back({key, &value});
            return changes;
        }
        changes.reserve(dirty_.size());
        for (const std::string& key : dirty_) {
            const auto it = values_.find(key);
            changes.push_back({key, it == values_.end() ? nullptr : &it->second});
        }
        return changes;
    };
    bool committed = db_->Commit(changesFor(replaceAll), replaceAll);
    // The checks at open do not see every kind of damage; a write that runs into it moves the
    // file aside as an open would, and writes every key to a new one.
    if (!committed && db_->ErrorIsDamage()) {
        const std::string damage = db_->Error();
        if (Connect(why, damage, StoreFile::kCommitBusyMs)) {
            committed = db_->Commit(changesFor(true), true);
        }
    }
    if (!committed) {
        spdlog::error("SettingsStore: saving '{}' failed ({}); {} unsaved change(s) kept in memory",
                      file_.string(), db_ ? db_->Error() : why, dirty_.size());
        // Reopen next time: the connection may be read-only or point at a removed file, and a
        // fresh open also rolls back whatever a failed commit left in the journal.
        db_.reset();
        saveProblem_ = kNotWrittenProblem;
        return false;
    }
    if (lost) {
        spdlog::warn("SettingsStore: '{}' was removed or replaced; wrote all {} keys anew",
                     file_.string(), values_.size());
    }
    dirty_.clear();
    saveProblem_.clear();
    ++writes_;
    return true;
}

std::vector<SettingsStore::Entry> SettingsStore::All() const {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            entries.push_back({key, "int", std::to_string(*i)});
        } else if (const float* f = std::get_if<float>(&value)) {
            char text[32] = {};
            const auto end = std::to_chars(text, text + sizeof text, *f).ptr;
            entries.push_back({key, "float", std::string(text, end)});
        } else {
            entries.push_back({key, "string", std::get<std::string>(value)});
        }
    }
    return entries;
}

}  // namespace engine
