/*
 * Stores scores, feedback, follows and banner events in one SQLite database. The constructor opens
 * it and creates missing tables; after that a call locks the mutex, prepares a short-lived
 * Statement, binds its values by number and steps it. The mutex is not recursive, so a method must
 * let go of it before calling another that locks.
 */
#include "BackendStore.h"

#include <cstdio>

namespace contentserver {
namespace {
// Owns one prepared statement and finalizes it on destruction. Text and Int return the object so
// that a write can be one chained expression, whose temporary is finalized at the semicolon.
// Parameters count from 1, columns from 0.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement& Text(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text during the call, so `v` need not outlive it.
        sqlite3_bind_text(s, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int i, long long v) {
        sqlite3_bind_int64(s, i, v);
        return *this;
    }
    // True means a row is ready to read. A finished INSERT reports SQLITE_DONE and gives false as
    // well, so false does not by itself mean failure.
    bool Step() { return s && sqlite3_step(s) == SQLITE_ROW; }
    std::string ColumnText(int i) {
        const auto* t = sqlite3_column_text(s, i);
        // An SQL NULL comes back as a null pointer, which must not reach std::string; it reads as
        // empty text.
        return t ? reinterpret_cast<const char*>(t) : "";
    }
};

// A missing key and a value that is not a string both give empty text, so such fields are stored
// empty.
std::string Str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : "";
}
} // namespace

BackendStore::BackendStore(const std::string& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        std::fprintf(stderr, "contentserver: cannot open database %s\n", file.c_str());
        // SQLite usually hands out a handle even when opening fails, and it has to be closed.
        // Clearing db_ then makes ok() false and keeps the destructor from closing it twice.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // The primary key allows one row per player and mode, and PostScore's ON CONFLICT clause
    // depends on it.
    Exec("CREATE TABLE IF NOT EXISTS scores (mode TEXT, modeNumber INTEGER, playerId TEXT, name TEXT,"
         " package TEXT, score INTEGER, PRIMARY KEY (mode, playerId))");
    Exec("CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, userId TEXT, type INTEGER, email TEXT,"
         " content TEXT)");
    Exec("CREATE TABLE IF NOT EXISTS follows (deviceId TEXT PRIMARY KEY, email TEXT, subscribed INTEGER)");
    Exec("CREATE TABLE IF NOT EXISTS bannerEvents (kind TEXT, bannerIds TEXT)");
}

BackendStore::~BackendStore() {
    if (db_) sqlite3_close(db_);
}

void BackendStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "contentserver: %s\n", error ? error : "SQL error");
        // The message was allocated by SQLite and must go back through sqlite3_free.
        sqlite3_free(error);
    }
}

nlohmann::json BackendStore::PostScore(const nlohmann::json& request) {
    const std::string mode = Str(request, "gameModeName");
    const int modeNumber = request.value("gameMode", 0);
    const nlohmann::json player = request.value("player", nlohmann::json::object());
    {
        // The lock ends with this block because Board takes the same mutex; holding it across that
        // call would deadlock.
        std::lock_guard lock(mutex_);
        Statement(
            db_,
            "INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (mode, playerId) DO UPDATE SET"
            " score = max(score, excluded.score), name = excluded.name")
            .Text(1, mode)
            .Int(2, modeNumber)
            .Text(3, Str(player, "playerId"))
            .Text(4, Str(player, "name"))
            .Text(5, Str(player, "gamePackageId"))
            .Int(6, request.value("score", 0LL))
            .Step();
    }
    return Board(mode, modeNumber);
}

// Rows are chosen by the mode's name; `gameMode` is just echoed in the answer. A name with no
// scores gives an empty list.
nlohmann::json BackendStore::Board(const std::string& gameModeName, int gameMode) {
    std::lock_guard lock(mutex_);
    nlohmann::json top = nlohmann::json::array();
    Statement q(
        db_,
        "SELECT name, playerId, package, score FROM scores WHERE mode = ?1 ORDER BY score DESC LIMIT 10");
    q.Text(1, gameModeName);
    while (q.Step())
        top.push_back({{"name", q.ColumnText(0)},
                       {"playerId", q.ColumnText(1)},
                       {"gamePackageId", q.ColumnText(2)},
                       {"score", sqlite3_column_int64(q.s, 3)}});
    return {{"gameMode", gameMode}, {"topPlayers", top}};
}

std::string BackendStore::AddFeedback(const nlohmann::json& feedback) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT INTO feedback (userId, type, email, content) VALUES (?1, ?2, ?3, ?4)")
        .Text(1, Str(feedback, "userId"))
        .Int(2, feedback.value("type", 0))
        .Text(3, Str(feedback, "email"))
        .Text(4, Str(feedback, "content"))
        .Step();
    // Read under the same lock as the insert, so the id cannot be that of another thread's
    // feedback.
    return std::to_string(sqlite3_last_insert_rowid(db_));
}

void BackendStore::Follow(const std::string& deviceId, const std::string& email, bool subscribed) {
    std::lock_guard lock(mutex_);
    // An empty e-mail leaves the stored one alone, which lets a device subscribe or unsubscribe
    // without sending it again.
    Statement(db_, "INSERT INTO follows VALUES (?1, ?2, ?3) ON CONFLICT (deviceId) DO UPDATE SET"
                   " email = CASE WHEN excluded.email = '' THEN email ELSE excluded.email END,"
                   " subscribed = excluded.subscribed")
        .Text(1, deviceId)
        .Text(2, email)
        .Int(3, subscribed ? 1 : 0)
        .Step();
}

nlohmann::json BackendStore::UserInformation(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT email, subscribed FROM follows WHERE deviceId = ?1");
    q.Text(1, deviceId);
    if (!q.Step()) return {{"email", ""}, {"subscribed", false}};
    return {{"email", q.ColumnText(0)}, {"subscribed", sqlite3_column_int(q.s, 1) != 0}};
}

void BackendStore::BannerEvent(const std::string& kind, const std::string& bannerIds) {
    std::lock_guard lock(mutex_);
    Statement(db_, "INSERT INTO bannerEvents VALUES (?1, ?2)").Text(1, kind).Text(2, bannerIds).Step();
}

// A table name cannot be a bound parameter, so it is joined into the text: pass fixed names, not
// request data. A statement that fails to prepare counts as 0.
long long BackendStore::Count(const char* table) {
    std::lock_guard lock(mutex_);
    const std::string sql = std::string("SELECT count(*) FROM ") + table; // table names are our own
    Statement q(db_, sql.c_str());
    return q.Step() ? sqlite3_column_int64(q.s, 0) : 0;
}

} // namespace contentserver
