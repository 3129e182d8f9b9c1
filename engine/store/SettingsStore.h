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
///
/// Nothing stored yet is not the same as unreadable: when the file does not exist or holds no
/// table and cannot be created (a full disk, a read-only folder), the store starts as a new
/// game whose keys are known to be absent, says in one warn line and in SaveProblem() that
/// progress is not saved, and the first Save that can create the file writes every key.
///
/// A row the store cannot read (an unknown type code, a missing value) is never dropped before
/// a copy of the whole file is kept aside ("<file>.damaged-<UTC timestamp>", one warn line);
/// an int beyond the int range reads as the range's end. The file is then made to hold what
/// was read, so the next launch keeps no second copy. When no copy can be made, the file is
/// treated as unreadable (below).
///
/// A store file that exists but could not be read is never written over. When the file
/// cannot be opened at launch for a reason that is not damage (another program holds its
/// lock, a journal left by a crash cannot be rolled back while the folder is read-only, the
/// journal's path is in use by something else), the store starts from defaults, says so in
/// one warn line and in SaveProblem(), and every Save first tries to open and read the file
/// again. Once it can, what the file holds comes first and the changes made since launch are
/// applied on top of it, key by key:
/// - a counting key (see the constructor) whose value at launch and value now are both
///   integers gets the difference added to its stored integer (coins earned meanwhile are
///   added to the stored balance, coins spent are taken from it), held within the int range;
///   while nothing was read, every key's value at launch is its absence, which counts as 0;
/// - every other changed key takes its newer value (or stays deleted);
/// - keys not changed since launch keep what the file holds.
class SettingsStore {
public:
    /// Opens (or creates) the store file. A file that is damaged, unreadable or not a store
    /// database (another schema, a folder, a pipe or a device in its place) is moved aside,
    /// renamed to "<file>.damaged-<UTC timestamp>", with one warn log line, and the store
    /// starts empty. A file that cannot be opened for another reason is tried again a few
    /// times for about half a second, then the store starts from defaults as described above.
    /// An empty path means an in-memory store that never touches disk: Save always succeeds.
    /// `countingKeys` are the integer keys that count up and down, such as a coin balance.
    explicit SettingsStore(std::filesystem::path file = {}, std::set<std::string, std::less<>> countingKeys = {});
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
    /// True while there are changes to save, and while the file could not be read yet (a
    /// Save then tries to read it again).
    bool HasUnsavedChanges() const;
    /// Empty while progress is being saved. Otherwise one plain sentence saying that it is
    /// not, and why, for the player to see: the file could not be read yet, or the last Save
    /// failed.
    const std::string& SaveProblem() const { return saveProblem_; }
    /// Saves so far that wrote to the file (a Save with nothing to write does not count): a
    /// copy of the file kept elsewhere (the browser's IndexedDB) is out of date once this grows.
    int Writes() const { return writes_; }
    /// True once what the file holds is known: it was read, or nothing was stored there yet
    /// (no file, or one without the table), even when the file cannot be created yet. False
    /// while a file that exists could not be read: its keys are unknown, not absent.
    bool StoredStateKnown() const { return read_; }

    struct Entry {
        std::string key;
        std::string type;   ///< "int", "float" or "string"
        std::string value;  ///< as text; floats in the shortest form that reads back exactly
    };
    /// Every key, sorted by key (byte order). While the file is not read yet: the keys set
    /// since launch.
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
    /// why it is); false, with the reason in `why`, when it cannot be opened. Waits at most
    /// `busyMs` for a lock another program holds.
    bool Connect(std::string& why, const std::string& damage, int busyMs);
    /// Reads the open file into memory under the rule in the class comment; false (with
    /// `why`) when it cannot be read now. Damage found while reading moves the file aside.
    bool ReadStored(std::string& why);
    static std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

    std::filesystem::path file_;
    std::unique_ptr<StoreFile> db_;
    ValueMap values_;
    std::set<std::string, std::less<>> dirty_;  ///< keys set or deleted since the last Save
    std::set<std::string, std::less<>> countingKeys_;
    /// The file's keys are in values_ (or there was none): only then may a Save write.
    bool read_ = false;
    /// The last Connect failed on a path where nothing is stored yet.
    bool nothingStored_ = false;
    std::string saveProblem_;
    int writes_ = 0;
    /// The file db_ has open. While db_ is open, that file holds every key not in dirty_.
    std::optional<FileIdentity> openFile_;
};

}  // namespace engine
