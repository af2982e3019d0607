#pragma once
// The content server's memory of backend calls (scores, feedback, follow-us e-mails, banner
// clicks and views), kept in SQLite. Every statement binds its values; nothing from a request is
// pasted into SQL.
#include <mutex>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>

namespace contentserver {

/// The server's state.
class BackendStore {
public:
    /// Opens (or creates) the database; ":memory:" keeps it for the run only.
    explicit BackendStore(const std::string& file);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;
    bool ok() const { return db_ != nullptr; }

    /// Stores a score (keeping each player's best) and answers the mode's board.
    nlohmann::json PostScore(const nlohmann::json& request);
    /// The mode's best ten.
    nlohmann::json Board(const std::string& gameModeName, int gameMode);
    /// Stores feedback and answers its id.
    std::string AddFeedback(const nlohmann::json& feedback);
    /// Stores a follow-us e-mail for the device.
    void Follow(const std::string& deviceId, const std::string& email, bool subscribed);
    /// The device's e-mail and subscription.
    nlohmann::json UserInformation(const std::string& deviceId);
    /// Records a banner click or view.
    void BannerEvent(const std::string& kind, const std::string& bannerIds);
    /// Rows of a table, for the stats page.
    long long Count(const char* table);

private:
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

} // namespace contentserver
