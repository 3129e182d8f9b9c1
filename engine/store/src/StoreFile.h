// The SQLite database file behind SettingsStore: opening and checking it, reading it, committing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// One connection to a store database. Knows the table layout and nothing of dirty keys or
/// what to do about a bad file; SettingsStore decides that.
class StoreFile {
public:
    using Value = std::variant<int, float, std::string>;
    enum class OpenResult {
        Ready,        ///< a store database (a new or empty file gets the table)
        Damaged,      ///< exists but is not a readable store database: move it aside
        Unavailable,  ///< cannot be opened now (folder missing, not writable): try later
    };
    struct Change {
        std::string_view key;
        const Value* value = nullptr;  ///< null removes the key
    };
    /// A row that cannot be read as it stands.
    struct Unreadable {
        std::string key;
        std::string why;          ///< a few words: "holds 1099511627776, beyond the int range"
        std::optional<Value> readAs;  ///< what it is read as instead; none when it is left out
    };

    StoreFile() = default;
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// How long a commit waits for a lock another program holds, such as a backup tool
    /// reading the file, in milliseconds.
    static constexpr int kCommitBusyMs = 2000;

    /// On anything but Ready the connection is closed again and Error() says why. Waits at
    /// most `busyMs` for a lock another program holds.
    OpenResult Open(const std::filesystem::path& file, int busyMs = kCommitBusyMs);
    /// Calls `row` for every row it can read; returns false (Error() set) when the file cannot
    /// be read to the end. A row whose type or value makes no sense is listed in `unreadable`
    /// and left out, except an int beyond the int range, which is read as the range's end
    /// (and listed too).
    bool ReadAll(const std::function<void(std::string key, Value value)>& row,
                 std::vector<Unreadable>& unreadable);
    /// The last Open failed, but what it saw shows that nothing is stored at the path yet: no
    /// file in a folder that exists, or a file without tables (a fresh data folder whose store
    /// could not be created, on a full disk or in a read-only folder).
    bool FoundNothingStored() const { return nothingStored_; }
    /// Applies `changes` in one transaction, after emptying the table when `replaceAll`.
    /// All or nothing; false (Error() set) when anything failed.
    bool Commit(const std::vector<Change>& changes, bool replaceAll);
    const std::string& Error() const { return error_; }
    /// The last failure came from damage inside the file (not from the disk or the folder).
    bool ErrorIsDamage() const { return damaged_; }

private:
    OpenResult Check(const std::filesystem::path& file, int busyMs);
    bool Exec(const char* sql);
    /// Takes the connection's last error into error_ and damaged_; always false.
    bool Fail();
    void Close();

    sqlite3* db_ = nullptr;
    std::string error_;
    bool damaged_ = false;
    bool nothingStored_ = false;
    /// The file could be written but its header lets SQLite only read it.
    bool readOnlyHeader_ = false;
};

}  // namespace engine
