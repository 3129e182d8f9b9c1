// The SQLite database file behind SettingsStore: opening and checking it, reading it, committing.
#include "engine/store/src/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include "engine/core/Compat.h"
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

#include "engine/core/OutsideFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

enum ValueType : int64_t { TypeInt = 1, TypeFloat = 2, TypeString = 3 };

// STRICT makes SQLite refuse a value of the wrong column type; floats keep their exact bits in
// ivalue (SQLite turns NaN into NULL), and fvalue carries a readable copy for people who open
// the file with the sqlite3 shell.
constexpr const char* createTable =
    "CREATE TABLE kv("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL, "
    "ivalue INTEGER, "
    "fvalue REAL, "
    "svalue TEXT"
    ") STRICT, WITHOUT ROWID";

struct Column {
    std::string_view name;
    std::string_view type;
    int notNull;
    int primaryKey;
};
constexpr std::array<Column, 5> expectedColumns{{
    {"key", "TEXT", 1, 1},
    {"type", "INTEGER", 1, 0},
    {"ivalue", "INTEGER", 0, 0},
    {"fvalue", "REAL", 0, 0},
    {"svalue", "TEXT", 0, 0},
}};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text,
                                   static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

// These come from the disk, the folder, memory or another program holding the file. Our
// statements are fixed and valid, so any other failure comes from what is in the file
// ("file is not a database", "malformed", "unsupported file format", a broken schema...).
bool IsDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
        case SQLITE_TOOBIG:
            return false;
        default:
            return true;
    }
}

// SQLite reports an unreadable file and a missing folder alike; only the first is a bad file
// that should be moved aside, the second may come back.
bool ExistsButUnreadable(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

// Whether this process may write the file itself, whatever SQLite makes of its contents.
bool OpensForWriting(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

StoreFile::~StoreFile() {
    Close();
}

void StoreFile::Close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool StoreFile::Fail() {
    error_ = sqlite3_errmsg(db_);
    if (const int err = sqlite3_system_errno(db_); err != 0) {
        error_ += " (" + std::error_code(err, std::generic_category()).message() + ")";
    }
    const int code = sqlite3_extended_errcode(db_);
    // Refused only because of what the header says: no later Save would get through either.
    const bool readOnlyContents = code == SQLITE_READONLY && readOnlyHeader_;
    if (readOnlyContents) error_ += " (its header allows reading only)";
    damaged_ = IsDamage(code) || readOnlyContents;
    return false;
}

bool StoreFile::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

StoreFile::OpenResult StoreFile::Open(const fs::path& file, int busyMs) {
    Close();
    error_.clear();
    damaged_ = false;
    nothingStored_ = false;
    readOnlyHeader_ = false;
    // A folder, a pipe or a device would block or misbehave under SQLite; it holds no
    // progress and goes aside like a damaged file.
    if (const OutsideFile look = CheckOutsideFile(file); look.special) {
        error_ = look.why;
        return OpenResult::Damaged;
    }
    const int rc =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    OpenResult result = OpenResult::Unavailable;
    if (rc != SQLITE_OK) {
        error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    } else {
        result = Check(file, busyMs);
    }
    if (result == OpenResult::Ready) return result;
    const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
    Close();
    if (result == OpenResult::Unavailable && (code & 0xff) == SQLITE_CANTOPEN) {
        std::error_code ec;
        if (ExistsButUnreadable(file)) {
            error_ = "cannot be read";
            return OpenResult::Damaged;
        }
        const fs::path folder = file.parent_path();
        if (!folder.empty() && !fs::is_directory(folder, ec)) {
            error_ = "its folder does not exist";
        } else if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) {
            // Only a sure "not there": a folder that cannot be looked into says nothing.
            nothingStored_ = true;
        }
    }
    return result;
}

StoreFile::OpenResult StoreFile::Check(const fs::path& file, int busyMs) {
    // Not damage: for example a hot journal left by a crash that cannot be rolled back while
    // the folder is read-only.
    auto failed = [this] {
        Fail();
        return damaged_ ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    sqlite3_busy_timeout(db_, busyMs);
    // The rollback journal (not WAL) so a read-only folder fails a Save instead of writing
    // into a log that could not be folded back; EXTRA also syncs the folder after the
    // journal is deleted, which is the commit point, so a Save that returned true survives a
    // power cut.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        return failed();
    }

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &raw, nullptr) != SQLITE_OK) {
        return failed();
    }
    Statement check(raw);
    const int checkRc = sqlite3_step(check.get());
    if (checkRc != SQLITE_ROW) return failed();
    if (ColumnText(check.get(), 0) != "ok") {
        // The report spans lines; the log wants one.
        std::string report(ColumnText(check.get(), 0).substr(0, 300));
        std::replace(report.begin(), report.end(), '\n', ' ');
        error_ = "integrity check: " + report;
        return OpenResult::Damaged;
    }
    check.reset();
    // A header from a newer file format lets SQLite read the file but never write it, although
    // the file itself can be written: such a file is read as usual and goes aside at the first
    // write, which puts every key in a new one.
    readOnlyHeader_ = sqlite3_db_readonly(db_, "main") == 1 && OpensForWriting(file);

    if (sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_schema", -1, &raw, nullptr) !=
        SQLITE_OK) {
        return failed();
    }
    Statement schema(raw);
    int objects = 0;
    bool hasTable = false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
        ++objects;
        hasTable = hasTable ||
                   (ColumnText(schema.get(), 0) == "table" && ColumnText(schema.get(), 1) == "kv");
    }
    if (rc != SQLITE_DONE) return failed();
    schema.reset();
    if (objects == 0) {
        // A new or zero-byte file. When even the table cannot be written (a full disk), the
        // file still holds nothing: no progress can be in it.
        if (sqlite3_exec(db_, createTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
            const OpenResult result = failed();
            nothingStored_ = result == OpenResult::Unavailable;
            return result;
        }
        sqlite3_busy_timeout(db_, kCommitBusyMs);
        return OpenResult::Ready;
    }
    // Extra tables, indexes or triggers mean another program's database, and a trigger could
    // make every Save fail.
    if (objects != 1 || !hasTable) {
        error_ = "holds another program's tables";
        return OpenResult::Damaged;
    }

    if (sqlite3_prepare_v2(db_, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('kv')",
                           -1, &raw, nullptr) != SQLITE_OK) {
        return failed();
    }
    Statement columns(raw);
    size_t index = 0;
    bool matches = true;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        if (index >= expectedColumns.size()) {
            matches = false;
            break;
        }
        const Column& want = expectedColumns[index++];
        matches = matches && ColumnText(columns.get(), 0) == want.name &&
                  ColumnText(columns.get(), 1) == want.type &&
                  sqlite3_column_int(columns.get(), 2) == want.notNull &&
                  sqlite3_column_int(columns.get(), 3) == want.primaryKey;
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) return failed();
    if (!matches || index != expectedColumns.size()) {
        error_ = "its kv table has other columns";
        return OpenResult::Damaged;
    }
    sqlite3_busy_timeout(db_, kCommitBusyMs);
    return OpenResult::Ready;
}

bool StoreFile::ReadAll(const std::function<void(std::string key, Value value)>& row,
                        std::vector<Unreadable>& unreadable) {
    unreadable.clear();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, ivalue, svalue FROM kv", -1, &raw, nullptr) !=
        SQLITE_OK) {
        return Fail();
    }
    Statement select(raw);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        std::string key(ColumnText(s, 0));
        const bool hasInt = sqlite3_column_type(s, 2) == SQLITE_INTEGER;
        const int64_t number = sqlite3_column_int64(s, 2);
        const int64_t type = sqlite3_column_int64(s, 1);
        std::string why;
        switch (type) {
            case TypeInt:
                if (hasInt && number >= INT_MIN && number <= INT_MAX) {
                    row(std::move(key), Value(static_cast<int>(number)));
                    continue;
                }
                if (hasInt) {
                    // A balance far too large is still a large balance, not none.
                    const int end = number < 0 ? INT_MIN : INT_MAX;
                    unreadable.push_back({key, "holds " + std::to_string(number) + ", beyond the int range",
                                          Value(end)});
                    row(std::move(key), Value(end));
                    continue;
                }
                why = "an int without an integer value";
                break;
            case TypeFloat:
                if (hasInt && number >= 0 && number <= UINT32_MAX) {
                    row(std::move(key), Value(std::bit_cast<float>(static_cast<uint32_t>(number))));
                    continue;
                }
                why = "a float without its 32 bits";
                break;
            case TypeString:
                if (sqlite3_column_type(s, 3) == SQLITE_TEXT) {
                    row(std::move(key), Value(std::string(ColumnText(s, 3))));
                    continue;
                }
                why = "a string without its text";
                break;
            default:
                why = "unknown type code " + std::to_string(type);
                break;
        }
        unreadable.push_back({std::move(key), std::move(why), std::nullopt});
    }
    return rc == SQLITE_DONE || Fail();
}

bool StoreFile::Commit(const std::vector<Change>& changes, bool replaceAll) {
    damaged_ = false;
    if (!db_) {
        error_ = "not open";
        return false;
    }
    auto prepare = [this](const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) Fail();
        return Statement(raw);
    };
    Statement upsert = prepare(
        "INSERT INTO kv(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
        "fvalue = excluded.fvalue, svalue = excluded.svalue");
    Statement remove = prepare("DELETE FROM kv WHERE key = ?1");
    if (!upsert || !remove) return false;

    auto run = [this](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) Fail();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    // A failed bind leaves NULL behind, which would be written silently.
    auto bound = [this](sqlite3_stmt* statement, int rc) {
        if (rc == SQLITE_OK) return true;
        error_ = sqlite3_errstr(rc);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return false;
    };
    auto bindText = [](sqlite3_stmt* statement, int index, std::string_view text) {
        if (text.size() > static_cast<size_t>(INT_MAX)) return SQLITE_TOOBIG;
        return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_STATIC);
    };
    auto apply = [&](const Change& change) {
        if (!change.value) {
            sqlite3_stmt* s = remove.get();
            return bound(s, bindText(s, 1, change.key)) && run(s);
        }
        sqlite3_stmt* s = upsert.get();
        int rc = bindText(s, 1, change.key);
        if (const int* i = std::get_if<int>(change.value)) {
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 2, TypeInt);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 3, *i);
        } else if (const float* f = std::get_if<float>(change.value)) {
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 2, TypeFloat);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
            if (rc == SQLITE_OK && !std::isnan(*f)) rc = sqlite3_bind_double(s, 4, *f);
        } else {
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(s, 2, TypeString);
            if (rc == SQLITE_OK) rc = bindText(s, 5, std::get<std::string>(*change.value));
        }
        return bound(s, rc) && run(s);
    };

    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = !replaceAll || Exec("DELETE FROM kv");
    for (size_t i = 0; ok && i < changes.size(); ++i) ok = apply(changes[i]);
    ok = ok && Exec("COMMIT");
    if (!ok && !sqlite3_get_autocommit(db_)) {
        const std::string why = error_;
        const bool damaged = damaged_;
        Exec("ROLLBACK");
        error_ = why;
        damaged_ = damaged;
    }
    return ok;
}

}  // namespace engine
