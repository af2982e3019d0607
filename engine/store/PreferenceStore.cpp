/*
 * Keeps typed values in memory and carries their changes to an SQLite table in batches. Open loads
 * the whole table into cache_, which answers the getters; setters and deletions change cache_ at
 * once and note the change in pending_, where an empty optional means a deletion. Save, EndFrame
 * and Close write the pending changes in one transaction, and they stay pending when a Save or
 * EndFrame fails. Without a database the store still works in memory, but commits of changes
 * return false. The static functions manage one shared store that is opened on first use.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/debug/Log.h"
#include "engine/store/DataFolder.h"

#include <limits>
#include <memory>
#include <sqlite3.h>
#include <system_error>

namespace engine::store {
namespace fs = std::filesystem;

namespace {

// Values of the type column; stored files rely on them.
constexpr int TYPE_INT = 0;
constexpr int TYPE_FLOAT = 1;
constexpr int TYPE_STRING = 2;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, which LoadValues compares with the type column.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

// WAL commits reach the OS with write() before COMMIT returns, which is what survives a killed
// process; NORMAL skips the fsync per commit that only power loss would need, and WAL keeps the
// file consistent even then.
constexpr const char* SETTINGS = "PRAGMA synchronous=NORMAL; PRAGMA busy_timeout=250";

// The low byte is the primary result code and the higher bits only refine it: SQLITE_CORRUPT_VTAB
// is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsBadContent(int rc) {
    // Only what the file holds counts: locks, permissions and I/O errors are not the file's fault
    // and must never make us move it.
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return true;
    default:
        return false;
    }
}

// The view points into SQLite's own memory and ends with the next step, reset or finalize of the
// statement, so callers copy what they keep. The text is fetched before its length because
// fetching may convert the value and change its size. NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the text need not outlive it.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Appends to the file name itself, as "prefs.db" with "-wal" gives "prefs.db-wal"; the / operator
// would make it a folder entry instead.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Keeps the bad file (and its write-ahead log, which belongs to it) for inspection under a name
// SQLite itself would pair, and drops the shared-memory index, which is rebuilt on open.
void MoveAside(const fs::path& path) {
    const fs::path aside = WithSuffix(path, ".corrupt");
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec)
        ENGINE_LOG_ERROR("cannot move {} aside: {}", path.string(), ec.message());
    else
        ENGINE_LOG_ERROR("preference store {} was unreadable and was moved to {}", path.string(),
                         aside.string());
    // A log kept from an earlier bad file must go first, or it would be paired with the file just
    // moved when that one has no log of its own.
    RemoveQuietly(WithSuffix(aside, "-wal"));
    if (fs::exists(WithSuffix(path, "-wal"), ec))
        fs::rename(WithSuffix(path, "-wal"), WithSuffix(aside, "-wal"), ec);
    RemoveQuietly(WithSuffix(path, "-shm"));
}

std::unique_ptr<PreferenceStore>& DefaultSlot() {
    // The logger is made first so that it outlives the default store, whose destructor may log.
    static std::unique_ptr<PreferenceStore> slot = [] {
        debug::Logger();
        return std::unique_ptr<PreferenceStore>();
    }();
    return slot;
}

} // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    Close();
}

bool PreferenceStore::Open(const fs::path& path) {
    Close();
    path_ = path;
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, opening the database fails and
    // reports it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    int rc = TryOpen(path);
    if (rc == SQLITE_OK) return true;
    // Only bad content is moved aside, and only once; the second attempt then starts from a new,
    // empty file. With a locked or unreadable file the values on disk are left alone.
    if (IsBadContent(rc)) {
        MoveAside(path);
        rc = TryOpen(path);
        if (rc == SQLITE_OK) return true;
    }
    ENGINE_LOG_ERROR("preference store {} cannot be opened ({}); values will not be kept", path.string(),
                     sqlite3_errstr(rc));
    return false;
}

// Each step runs only while rc is SQLITE_OK, so the first failure is the one returned. On failure
// the connection and any prepared statements are closed again, which leaves the object ready for
// another attempt.
int PreferenceStore::TryOpen(const fs::path& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, SETTINGS, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = QuickCheck();
    // Filled apart from cache_, so that a load that breaks off halfway leaves no partial set of
    // values behind.
    KeyMap<Value> loaded;
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_, SCHEMA, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)",
                                    -1, &upsert_, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &remove_, nullptr);
        if (rc == SQLITE_OK) rc = LoadValues(loaded);
        // These statements are our own and valid, so a plain error means a table of another shape.
        if (rc == SQLITE_ERROR) rc = SQLITE_FORMAT;
    }
    if (rc != SQLITE_OK) {
        if (db_) ENGINE_LOG_WARN("preference store {}: {}", path.string(), sqlite3_errmsg(db_));
        CloseDatabase();
        return rc;
    }
    cache_ = std::move(loaded);
    return SQLITE_OK;
}

int PreferenceStore::QuickCheck() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        // A sound database gives a single row "ok"; other rows describe damage. Both those and an
        // empty result are turned into SQLITE_CORRUPT, so that Open moves the file aside.
        if (rc == SQLITE_ROW && ColumnText(check, 0) == "ok") {
            rc = SQLITE_OK;
        } else if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
            ENGINE_LOG_WARN("preference store {}: check failed: {}", path_.string(), ColumnText(check, 0));
            rc = SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    return rc;
}

// A row is taken only when its type column and its actual storage agree; others are logged and
// skipped without failing the load. A skipped row stays in the file until its key is set again or
// everything is deleted.
int PreferenceStore::LoadValues(KeyMap<Value>& into) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        // The step returned SQLITE_ROW; setting rc back lets the loop condition take the next
        // step. The loop ends with SQLITE_DONE or an error in rc.
        rc = SQLITE_OK;
        std::string key(ColumnText(select, 0));
        const int type = sqlite3_column_int(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        if (type == TYPE_INT && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // SQLite integers have 64 bits: 3000000000 is above the int maximum of 2147483647, so
            // it falls through to the warning instead of being cut down to another number.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                into[std::move(key)] = static_cast<int>(v);
                continue;
            }
        } else if (type == TYPE_FLOAT && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            into[std::move(key)] = static_cast<float>(sqlite3_column_double(select, 2));
            continue;
        } else if (type == TYPE_FLOAT && storage == SQLITE_NULL) {
            // SQLite stores a NaN as NULL; give back what was set.
            into[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
            continue;
        } else if (type == TYPE_STRING && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            into[std::move(key)] = std::string(ColumnText(select, 2));
            continue;
        }
        ENGINE_LOG_WARN("preference store: ignoring key {} with an unreadable value", key);
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_finalize(select);
    return rc;
}

// Statements are finalized before the connection, because sqlite3_close refuses to close while any
// are left. Null statements are accepted, so this also works after an opening that stopped
// partway.
void PreferenceStore::CloseDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void PreferenceStore::Close() {
    // The last chance for pending changes: whatever cannot be committed now is dropped with
    // pending_ below.
    if (db_) Commit();
    CloseDatabase();
    cache_.clear();
    pending_.clear();
    pendingDeleteAll_ = false;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

// pending_ holds one entry per key, so setting a key to 1, 2 and 3 between two commits writes one
// row with 3. A set after a deletion replaces the noted deletion.
void PreferenceStore::Put(std::string_view key, Value value) {
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        // Variants are equal only when the type matches too, so putting the int 1 over the float
        // 1.0 is a change and is written.
        if (it->second == value) return; // nothing to write
        it->second = value;
    } else {
        cache_.emplace(std::string(key), value);
    }
    auto p = pending_.find(key);
    if (p != pending_.end())
        p->second = std::move(value);
    else
        pending_.emplace(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

// No conversion between types: a key that holds the float 3.0 gives defaultValue here, just as a
// missing key does. The other typed getters follow the same rule.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                        : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = cache_.find(key);
    // A key that cache_ does not hold needs no deletion, so nothing is queued.
    if (it == cache_.end()) return;
    cache_.erase(it);
    auto p = pending_.find(key);
    if (p != pending_.end())
        p->second.reset();
    else
        pending_.emplace(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    cache_.clear();
    // Earlier changes would be wiped anyway. Those made from here on must survive, which is why
    // WritePending empties the table first: after a=1, DeleteAll and b=2, only b is in the table.
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool PreferenceStore::Save() {
    return Commit();
}

bool PreferenceStore::EndFrame() {
    return Commit();
}

bool PreferenceStore::Commit() {
    // Checked before db_, so a call without changes costs no transaction and succeeds even when no
    // database is open.
    if (pending_.empty() && !pendingDeleteAll_) return true;
    if (!db_) return false;
    // IMMEDIATE takes the write lock at the start, so another writer makes BEGIN fail, after the
    // busy timeout, before any row is touched.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK || !WritePending() ||
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ENGINE_LOG_ERROR("preference store {}: commit failed: {}", path_.string(), sqlite3_errmsg(db_));
        // Autocommit is off only while a transaction is open, so a failed BEGIN needs no rollback.
        // pending_ is kept, and the next commit tries the same changes again.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

// Runs inside the transaction that Commit opened and does not clear pending_, since the rows count
// only after COMMIT succeeds.
bool PreferenceStore::WritePending() {
    if (pendingDeleteAll_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const auto& [key, change] : pending_) {
        sqlite3_stmt* stmt = change ? upsert_ : remove_;
        // The statements are reused for each key, and a statement must be reset before it can take
        // new bindings.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        BindText(stmt, 1, key);
        if (change) {
            std::visit(
                [stmt](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) {
                        sqlite3_bind_int(stmt, 2, TYPE_INT);
                        sqlite3_bind_int(stmt, 3, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        sqlite3_bind_int(stmt, 2, TYPE_FLOAT);
                        // Every float fits a double exactly, so the cast back in LoadValues
                        // returns the same number.
                        sqlite3_bind_double(stmt, 3, v);
                    } else {
                        sqlite3_bind_int(stmt, 2, TYPE_STRING);
                        BindText(stmt, 3, v);
                    }
                },
                *change);
        }
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

// The result of Open is ignored on purpose of use: a store that could not open still serves values
// from memory. The reference is valid until CloseDefault.
PreferenceStore& PreferenceStore::Default() {
    auto& slot = DefaultSlot();
    if (!slot) {
        slot = std::make_unique<PreferenceStore>();
        slot->Open(DataFolder::Root() / "prefs.db");
    }
    return *slot;
}

bool PreferenceStore::OpenDefault(const fs::path& path) {
    auto& slot = DefaultSlot();
    // An existing store is reopened in place rather than replaced, so references obtained from
    // Default stay valid.
    if (!slot) slot = std::make_unique<PreferenceStore>();
    return slot->Open(path);
}

// Destroying the store commits what is pending. A later call to Default opens a new one under the
// data folder's root.
void PreferenceStore::CloseDefault() {
    DefaultSlot().reset();
}

bool PreferenceStore::EndDefaultFrame() {
    auto& slot = DefaultSlot();
    // Does not create a store just to end a frame: when none is in use there is nothing to write,
    // which counts as success.
    return slot ? slot->EndFrame() : true;
}

} // namespace engine::store
