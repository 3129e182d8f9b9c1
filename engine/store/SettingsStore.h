// The game's persistent key-value store of ints, floats and strings, kept in one SQLite file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class StoreFile;

/// Everything the game remembers between launches. Reads are served from memory (loaded at
/// open); writes change memory at once and are written to disk by Save. Keys are
/// case-sensitive byte strings; a key holds one type at a time, and a read with another type
/// than the stored one returns the fallback. Main thread only; never throws.
class SettingsStore {
public:
    /// Opens (or creates) the store file. A file that is damaged, unreadable or not a store
    /// database (another schema, a folder in its place) is moved aside, renamed to
    /// "<file>.damaged-<UTC timestamp>", with one warn log line, and the store starts empty.
    /// When the file cannot be opened at all (its folder is missing) the store starts empty
    /// and every Save tries again. An empty path means an in-memory store that never touches
    /// disk: Save always succeeds.
    explicit SettingsStore(std::filesystem::path file = {});
    /// Saves unsaved changes once (the store flushes itself when the game closes normally).
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Absent key or a key of another type: `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    /// Visible at once to every later read; the key takes the new type. Writing the value a
    /// key already holds (same type, same bits) changes nothing and leaves no unsaved change.
    void SetInt(std::string_view key, int value);
    /// Any bit pattern is kept exactly, NaN and infinities included.
    void SetFloat(std::string_view key, float value);
    /// Any bytes, embedded NULs included.
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    /// Removes the key (from disk at the next Save); absent keys are ignored.
    void DeleteKey(std::string_view key);

    /// Commits every change since the last successful Save in one SQLite transaction: after a
    /// crash or power cut the file holds either all of it or none, and once Save has returned
    /// true the changes survive both. When the file was removed or replaced since the last
    /// Save, it is written anew with every key. Returns false and logs one error line on
    /// failure (disk full, read-only folder, folder removed); the values stay in memory and
    /// the next Save retries them.
    bool Save();
    bool HasUnsavedChanges() const;

    struct Entry {
        std::string key;
        std::string type;   ///< "int", "float" or "string"
        std::string value;  ///< as text; floats in the shortest form that reads back exactly
    };
    /// Every key, sorted by key (byte order).
    std::vector<Entry> All() const;

    /// The store file; empty for an in-memory store.
    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    using ValueMap = std::map<std::string, Value, std::less<>>;
    struct FileIdentity {
        uint64_t device = 0;
        uint64_t inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    void Set(std::string_view key, Value value);
    /// Opens the file, moving it aside first when it is damaged (or `damage` already says
    /// why it is); false, with the reason in `why`, when it cannot be opened.
    bool Connect(std::string& why, const std::string& damage = {});
    static std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

    std::filesystem::path file_;
    std::unique_ptr<StoreFile> db_;
    ValueMap values_;
    std::set<std::string, std::less<>> dirty_;  ///< keys set or deleted since the last Save
    /// The file db_ has open. While db_ is open, that file holds every key not in dirty_.
    std::optional<FileIdentity> openFile_;
};

}  // namespace engine
