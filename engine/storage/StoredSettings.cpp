/*
 * Keeps a map of typed settings in memory and mirrors it to one SQLite table. Getters and setters
 * touch only the map; a setter or delete also records what changed, and a save writes just those
 * changes in one transaction. `Open` fills the map from the file, checks each row, and moves a
 * corrupt file aside to start again empty. `SaveIfDue` is meant for repeated calls: it saves
 * pending changes and spaces out its tries after failures. `Close` makes a last attempt to save,
 * waiting for a lock if it must.
 */
#include "engine/storage/StoredSettings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <variant>

#include <sqlite3.h>

#include "engine/Log.h"

namespace Engine {
namespace {

// Kinds as stored in the `kind` column; numbers are part of the file format.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

using Value = std::variant<std::int32_t, float, std::string>;

// `value` has no declared type, so SQLite keeps each value in the storage class it was bound with,
// and `Load` can check it. It also has no NOT NULL, because a NaN float is stored as NULL. Keys
// are blobs and must be bound as blobs: SQLite never treats a text and a blob as equal, even with
// the same bytes.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key BLOB PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";

/// An SQLite failure inside the store; the message carries SQLite's own text.
class SqliteError : public std::runtime_error {
public:
    // `code` may be a primary or an extended SQLite code; `IsCorruption` handles both.
    SqliteError(int code, const std::string& what) : std::runtime_error(what), m_code(code) {}
    [[nodiscard]] int Code() const { return m_code; }

private:
    int m_code;
};

// `sqlite3_errmsg` describes the latest failed call on the connection, so this must run before
// another call replaces the text. The message is copied into the exception and outlives the
// handle.
[[noreturn]] void Throw(sqlite3* db, int code, std::string_view operation) {
    std::string message(operation);
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(code, message);
}

void Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Throw(db, rc, sql);
}

/// One prepared statement, finalised on scope exit.
class Statement {
public:
    // When preparing fails, SQLite leaves `m_stmt` null, so nothing leaks although the destructor
    // does not run for a constructor that throws.
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        const int rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
        if (rc != SQLITE_OK) Throw(db, rc, sql);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() const { return m_stmt; }

    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not outlive
    // it.
    void BindBlob(int index, std::string_view bytes) {
        // An empty view may carry a null pointer, which SQLite would store as NULL.
        static const char empty = 0;
        Check(sqlite3_bind_blob64(m_stmt, index, bytes.empty() ? &empty : bytes.data(), bytes.size(),
                                  SQLITE_TRANSIENT));
    }
    void BindInt(int index, std::int64_t value) { Check(sqlite3_bind_int64(m_stmt, index, value)); }
    void BindDouble(int index, double value) { Check(sqlite3_bind_double(m_stmt, index, value)); }

    /// Runs a statement that returns no rows, then resets it for reuse.
    void Run() {
        // The statement is reset and its bindings cleared on failure too, so no value of one row
        // can slip into the next. Only SQLITE_DONE counts as success; a returned row would throw.
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        if (rc != SQLITE_DONE) Throw(m_db, rc, "step");
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Throw(m_db, rc, "bind");
    }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// The view points into SQLite's memory and dies with the next step, reset or finalise of the
// statement, so copy what must last. The blob is fetched before its size, the order SQLite asks
// for. NULL and zero-length values both give an empty view.
std::string_view ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return {};
    return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

// Extended codes keep the primary code in the low byte: 267 & 0xff is 11, which is SQLITE_CORRUPT.
// Without the mask, such a code would not lead `Open` to replace the file.
bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Size counted towards the total limit in `Load`. Numbers count as 8 bytes whatever their kind, so
// a 6-byte key with a float adds 14.
std::size_t ValueBytes(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return text->size();
    return sizeof(std::int64_t);
}

}  // namespace

struct StoredSettings::Impl {
    // The transparent comparator lets a `string_view` be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
    // Keys changed or deleted since the last successful save.
    std::set<std::string, std::less<>> dirty;
    // Whether every stored row must go before the dirty keys are written.
    bool clearAll = false;

    sqlite3* db = nullptr;
    std::filesystem::path file;

    // Retry of failed saves by `SaveIfDue`: failures in a row, and calls left before the next try.
    int failedInARow = 0;
    int retryIn = 0;

    // Drops only the handle and the path. Values and pending changes stay, so getters still answer
    // from memory after `Close`.
    void CloseDb() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        file.clear();
    }

    void MarkDirty(std::string_view key) {
        if (dirty.find(key) == dirty.end()) dirty.emplace(key);
    }

    const Value* Find(std::string_view key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    bool AcceptKey(std::string_view key, std::string_view operation) const {
        if (key.size() <= kMaxKeyBytes) return true;
        Log::ErrorF("[StoredSettings] [{0}] key of {1} bytes exceeds {2}; ignored", operation, key.size(),
                    kMaxKeyBytes);
        return false;
    }

    // Replaces a value of another kind as well. The key is marked even when the value is
    // unchanged, so the next save writes it again.
    void Set(std::string_view key, Value value) {
        auto it = values.find(key);
        if (it == values.end()) {
            values.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
        MarkDirty(key);
    }

    // Opens (and on first use creates) the database; throws SqliteError.
    void OpenDb(const std::filesystem::path& path) {
        sqlite3* handle = nullptr;
        // NOMUTEX means SQLite does not serialise calls on this connection, so two threads must
        // not use it at the same time.
        const int rc = sqlite3_open_v2(path.c_str(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails. It holds the error text and
            // must still be closed, so the text is copied first.
            const std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
            sqlite3_close_v2(handle);
            throw SqliteError(rc, "open: " + message);
        }
        // Stored before the steps below, which can throw, so that `CloseDb` in the catch of `Open`
        // finds the handle and closes it.
        db = handle;
        file = path;
        sqlite3_extended_result_codes(db, 1);
        // Opening is start-up: it may wait for another process's commit. Saves never wait.
        sqlite3_busy_timeout(db, kOpenWaitMilliseconds);
        // Write-ahead log with normal syncing: a commit appends to the log without waiting for
        // the disk and is atomic against a kill at any point (the next opener ignores an
        // unfinished commit); only checkpoints sync. When another process keeps the file in
        // another mode, the mode cannot change now and the store works in that one.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        Exec(db, "PRAGMA synchronous=NORMAL");
        // SQLite reads the file lazily, so a file that is no database can pass the open call and
        // fail only at a later statement such as this one.
        Exec(db, kSchema);
        CheckIntegrity();
    }

    static constexpr int kOpenWaitMilliseconds = 2000;

    void CheckIntegrity() {
        Statement check(db, "PRAGMA quick_check");
        const int rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) Throw(db, rc, "quick_check");
        if (ColumnBytes(check.Get(), 0) != "ok") {
            // The step itself succeeded here, so there is no SQLite error code to pass on.
            // SQLITE_CORRUPT is given explicitly to make `Open` move the file aside.
            throw SqliteError(SQLITE_CORRUPT, "quick_check: " + std::string(ColumnBytes(check.Get(), 0)));
        }
    }

    // Loads every acceptable row into `values`; throws SqliteError.
    void Load() {
        Statement select(db, "SELECT key, kind, value FROM settings");
        std::size_t totalBytes = 0;
        int skipped = 0;
        int rc;
        while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
            sqlite3_stmt* row = select.Get();
            const std::string_view key = ColumnBytes(row, 0);
            // Read before the value is fetched, because a column read may convert the value and
            // the type is undefined after that.
            const int valueType = sqlite3_column_type(row, 2);
            std::optional<Value> value;
            // A row that fails a check leaves `value` empty and is counted as skipped; the load
            // goes on, and the row stays in the table.
            if (key.size() <= kMaxKeyBytes && sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
                switch (static_cast<Kind>(sqlite3_column_int64(row, 1))) {
                    case Kind::Int:
                        if (valueType == SQLITE_INTEGER) {
                            const auto v = sqlite3_column_int64(row, 2);
                            // Checked before narrowing: 3000000000 is above 2147483647, so that
                            // row is skipped rather than wrapped to a negative number.
                            if (v >= std::numeric_limits<std::int32_t>::min() &&
                                v <= std::numeric_limits<std::int32_t>::max()) {
                                value = static_cast<std::int32_t>(v);
                            }
                        }
                        break;
                    case Kind::Float:
                        if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
                            // A finite number beyond the float range was never written by us, and
                            // converting it would be undefined.
                            const double v = sqlite3_column_double(row, 2);
                            // Infinities convert exactly and pass. A finite 1e39 is beyond the
                            // largest float, about 3.4e38, and is skipped.
                            if (!std::isfinite(v) || std::fabs(v) <= std::numeric_limits<float>::max()) {
                                value = static_cast<float>(v);
                            }
                        } else if (valueType == SQLITE_NULL) {
                            value = std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
                        }
                        break;
                    case Kind::String:
                        if ((valueType == SQLITE_BLOB || valueType == SQLITE_TEXT) &&
                            static_cast<std::size_t>(sqlite3_column_bytes(row, 2)) <= kMaxStringBytes) {
                            value = std::string(ColumnBytes(row, 2));
                        }
                        break;
                }
            }
            // One row that does not fit does not end the load. With 100 bytes left, a row of 120
            // is skipped and a later one of 40 is still taken.
            if (!value || totalBytes + key.size() + ValueBytes(*value) > kMaxTotalBytes) {
                ++skipped;
                continue;
            }
            totalBytes += key.size() + ValueBytes(*value);
            values.insert_or_assign(std::string(key), std::move(*value));
        }
        // The loop ends on anything but a row, so an error midway arrives here. `Open` then clears
        // the values read so far.
        if (rc != SQLITE_DONE) Throw(db, rc, "load");
        if (skipped > 0) {
            Log::WarningF("[StoredSettings] [Open] skipped {0} unreadable or oversized entries", skipped);
        }
    }
};

StoredSettings::StoredSettings() : m_impl(std::make_unique<Impl>()) {}

StoredSettings::~StoredSettings() { Close(); }

// Built on the first call and destroyed at program exit, when its destructor closes the store.
StoredSettings& StoredSettings::Shared() {
    static StoredSettings shared;
    return shared;
}

// Unsaved changes of an earlier session are dropped, not saved; call `Close` first to keep them.
// After a failed open the store is empty and closed: setters still work in memory, but `Save`
// answers false.
bool StoredSettings::Open(const std::filesystem::path& dataFolder) {
    Impl& impl = *m_impl;
    if (!impl.dirty.empty() || impl.clearAll) {
        Log::Warning("[StoredSettings] [Open] unsaved changes dropped");
    }
    impl.CloseDb();
    impl.values.clear();
    impl.dirty.clear();
    impl.clearAll = false;
    impl.failedInARow = 0;
    impl.retryIn = 0;

    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    if (ec) {
        Log::ErrorF("[StoredSettings] [Open] cannot create folder {0}: {1}", dataFolder.string(), ec.message());
        return false;
    }
    const std::filesystem::path path = dataFolder / kFileName;
    // The second attempt runs only after a corrupt file was dealt with. Other failures, such as a
    // locked file or missing rights, return at once and leave the file in place.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            impl.OpenDb(path);
            impl.Load();
            // From here on a lock held by another process fails a save at once instead of stalling
            // the caller; `SaveIfDue` tries again later.
            sqlite3_busy_timeout(impl.db, 0);
            return true;
        } catch (const SqliteError& e) {
            impl.values.clear();
            // The handle must be closed before the files are renamed, since some systems refuse to
            // rename an open file.
            impl.CloseDb();
            if (attempt > 0 || !IsCorruption(e.Code())) {
                Log::ErrorF("[StoredSettings] [Open] cannot open {0}: {1}", path.string(), e.what());
                return false;
            }
            // Keep the damaged file for diagnosis and start over; its journal goes with it, as it
            // belongs to that file and must never be played into the new one.
            Log::ErrorF("[StoredSettings] [Open] {0} is not a readable store ({1}); moved aside, starting empty",
                        path.string(), e.what());
            std::filesystem::path aside = path;
            aside += ".corrupt";
            std::filesystem::rename(path, aside, ec);
            // If the file cannot be moved it is deleted, or the second attempt would meet the same
            // damage.
            if (ec) std::filesystem::remove(path, ec);
            for (const char* suffix : {"-journal", "-wal"}) {
                std::filesystem::path journal = path;
                journal += suffix;
                // SQLite finds a journal by the database's name plus a suffix, so the names change
                // together and the set-aside file keeps its own log.
                std::filesystem::path journalAside = aside;
                journalAside += suffix;
                std::filesystem::remove(journalAside, ec);
                if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, journalAside, ec);
            }
            // The shared-memory index only describes the log; SQLite rebuilds it.
            std::filesystem::path index = path;
            index += "-shm";
            std::filesystem::remove(index, ec);
        }
    }
    return false;
}

// Does nothing on a store that is not open, so a second call, or the destructor after an explicit
// close, has no effect.
void StoredSettings::Close() {
    Impl& impl = *m_impl;
    if (!impl.db) return;
    if (HasUnsavedChanges()) {
        // A quit may wait a moment for the lock: a save now is the last chance for these values.
        sqlite3_busy_timeout(impl.db, kCloseWaitMilliseconds);
        if (!Save()) Log::Error("[StoredSettings] [Close] unsaved changes could not be written; they are lost");
    }
    impl.CloseDb();
    impl.failedInARow = 0;
    impl.retryIn = 0;
}

bool StoredSettings::IsOpen() const { return m_impl->db != nullptr; }

std::filesystem::path StoredSettings::FilePath() const { return m_impl->file; }

void StoredSettings::SetInt(std::string_view key, std::int32_t value) {
    if (m_impl->AcceptKey(key, "SetInt")) m_impl->Set(key, value);
}

// Kinds are not converted: after `SetFloat("x", 1)`, `GetInt("x", 7)` answers 7.
std::int32_t StoredSettings::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* value = m_impl->Find(key);
    const auto* v = value ? std::get_if<std::int32_t>(value) : nullptr;
    return v ? *v : defaultValue;
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    if (m_impl->AcceptKey(key, "SetFloat")) m_impl->Set(key, value);
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = m_impl->Find(key);
    const auto* v = value ? std::get_if<float>(value) : nullptr;
    return v ? *v : defaultValue;
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    if (!m_impl->AcceptKey(key, "SetString")) return;
    // A refused value leaves the key's old value in place.
    if (value.size() > kMaxStringBytes) {
        Log::ErrorF("[StoredSettings] [SetString] value of {0} bytes for \"{1}\" exceeds {2}; ignored", value.size(),
                    key, kMaxStringBytes);
        return;
    }
    m_impl->Set(key, std::string(value));
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = m_impl->Find(key);
    const auto* v = value ? std::get_if<std::string>(value) : nullptr;
    return v ? *v : std::string(defaultValue);
}

bool StoredSettings::HasKey(std::string_view key) const { return m_impl->Find(key) != nullptr; }

// The key leaves `values` but enters `dirty`; a dirty key without a value is what tells the save
// to delete its row.
void StoredSettings::DeleteKey(std::string_view key) {
    Impl& impl = *m_impl;
    const auto it = impl.values.find(key);
    if (it == impl.values.end()) return;
    impl.values.erase(it);
    impl.MarkDirty(key);
}

// Earlier marks are dropped because the table will be emptied anyway. Keys set afterwards are
// marked again: `DeleteAll` then `SetInt("a", 1)` saves as an empty table plus the row for "a".
void StoredSettings::DeleteAll() {
    Impl& impl = *m_impl;
    impl.values.clear();
    impl.dirty.clear();
    impl.clearAll = true;
}

bool StoredSettings::HasUnsavedChanges() const { return m_impl->clearAll || !m_impl->dirty.empty(); }

// Called inside the transaction, before each changed key is written or deleted. An exception
// leaving it rolls back the whole save.
void StoredSettings::BeforeWriteRow(std::string_view) {}

void StoredSettings::SaveIfDue() {
    Impl& impl = *m_impl;
    if (!impl.db || !HasUnsavedChanges()) return;
    // Each call counts down one step. With `retryIn` at 3, three calls return here and the fourth
    // tries to save.
    if (impl.retryIn > 0) {
        --impl.retryIn;
        return;
    }
    // Copied first, because a successful save resets the counter to 0.
    const int failedBefore = impl.failedInARow;
    if (impl.failedInARow == 0) {
        Save();
        return;
    }
    // A retry in a series of failures: its failure is already on record.
    if (SaveQuietly()) {
        Log::InfoF("[StoredSettings] [Save] saved after {0} failed attempts", failedBefore);
    }
}

bool StoredSettings::Save() { return SaveWithLog(true); }

bool StoredSettings::SaveQuietly() { return SaveWithLog(false); }

// With no changes it succeeds without touching the file. It does not look at `retryIn`, so a
// direct `Save` tries at once even while `SaveIfDue` is holding back.
bool StoredSettings::SaveWithLog(bool logFailure) {
    Impl& impl = *m_impl;
    if (!impl.db) return false;
    if (!HasUnsavedChanges()) return true;
    sqlite3* db = impl.db;
    try {
        // Takes the write lock at the start, so another writer makes the save fail here rather
        // than partway through the rows. This stands outside the inner try, as there is nothing to
        // roll back when it fails.
        Exec(db, "BEGIN IMMEDIATE");
        try {
            // Must come before the rows are written, or it would erase them.
            if (impl.clearAll) Exec(db, "DELETE FROM settings");
            Statement upsert(db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
            Statement remove(db, "DELETE FROM settings WHERE key = ?1");
            // The value is looked up now, so a key changed many times since the last save is
            // written once, with its latest value.
            for (const std::string& key : impl.dirty) {
                BeforeWriteRow(key);
                const Value* value = impl.Find(key);
                if (!value) {
                    remove.BindBlob(1, key);
                    remove.Run();
                    continue;
                }
                upsert.BindBlob(1, key);
                if (const auto* i = std::get_if<std::int32_t>(value)) {
                    upsert.BindInt(2, static_cast<int>(Kind::Int));
                    upsert.BindInt(3, *i);
                } else if (const auto* f = std::get_if<float>(value)) {
                    upsert.BindInt(2, static_cast<int>(Kind::Float));
                    // Widening to double is exact, so `Load` gets the same float back. SQLite
                    // turns a bound NaN into NULL, which `Load` maps back to NaN.
                    upsert.BindDouble(3, static_cast<double>(*f));
                } else {
                    upsert.BindInt(2, static_cast<int>(Kind::String));
                    upsert.BindBlob(3, std::get<std::string>(*value));
                }
                upsert.Run();
            }
            Exec(db, "COMMIT");
        } catch (...) {
            // Nothing of this save reaches the file; the changes stay pending.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const std::exception& e) {
        if (logFailure) Log::ErrorF("[StoredSettings] [Save] failed, changes kept for the next save: {0}", e.what());
        ++impl.failedInARow;
        // Failures in a row give waits of 0, 1, 3, 7 and so on up to 63 calls: the third gives (1
        // << 2) - 1 = 3. The limit of 6 also keeps the shift in range however long the series
        // gets, and the next line applies the store's own cap.
        impl.retryIn = (1 << std::min(impl.failedInARow - 1, 6)) - 1;
        impl.retryIn = std::min(impl.retryIn, kMaxRetryFrames - 1);
        return false;
    }
    // Reached only after COMMIT succeeded; clearing the marks any earlier would lose the changes
    // of a failed save.
    impl.dirty.clear();
    impl.clearAll = false;
    impl.failedInARow = 0;
    impl.retryIn = 0;
    return true;
}

}  // namespace Engine
