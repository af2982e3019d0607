/*
 * Keeps one leaderboard per game mode, with a cached player list, a locally stored best score and
 * a replaceable backend. Loading answers from the cache when it has players and asks the backend
 * otherwise. Posting first filters out scores that cannot improve anything, then replaces the
 * cache with the list the backend returns. The registry creates the boards over one shared backend
 * and hands them out by mode.
 */
#include "game/progression/leaderboards/GameModeLeaderboard.h"

#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/services/DeveloperMode.h"
#include "game/online/backend/BackendSettings.h"
#include "game/progression/leaderboards/LocalLeaderboardBackend.h"
#include "game/progression/leaderboards/NetworkLeaderboardBackend.h"

#include <algorithm>

namespace game::leaderboards {
namespace {
// The mode name is part of the key, so a high score in one mode does not hold back posts in
// another.
std::string BestKey(::game::GameMode mode) {
    return "Leaderboard" + GameModeName(mode);
}
} // namespace

GameModeLeaderboard::GameModeLeaderboard(::game::GameMode mode, std::shared_ptr<ILeaderboardBackend> backend)
    : mode_(mode), backend_(std::move(backend)) {}

// Sorts a copy and leaves the cache in the backend's order. The sort is stable, so players with
// equal scores keep that order among themselves.
std::vector<LeaderboardPlayer> GameModeLeaderboard::TopPlayers() const {
    std::vector<LeaderboardPlayer> sorted = *cachedPlayers_;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const LeaderboardPlayer& a, const LeaderboardPlayer& b) { return a.score > b.score; });
    return sorted;
}

int GameModeLeaderboard::StoredBest() const {
    return engine::store::PreferenceStore::Default().GetInt(BestKey(mode_), 0);
}

void GameModeLeaderboard::LoadLeaderboard(PlayersCallback onSuccess, FailedCallback onFailed) {
    // A filled cache answers at once, before this call returns, and is not refreshed from the
    // backend here. An empty list counts as not loaded, so the next call asks again.
    if (!cachedPlayers_->empty()) {
        if (onSuccess) onSuccess(TopPlayers());
        return;
    }
    if (!backend_) {
        if (onFailed) onFailed();
        return;
    }
    GetGameModeLeaderboardRequest request;
    request.SetGameMode(mode_);
    // Captures the shared cache and not this, so an answer that arrives after the board is gone
    // still writes to live memory.
    backend_->GetGameModeLeaderboard(request, [cache = cachedPlayers_, onSuccess, onFailed](auto answer) {
        // A failed answer leaves the cache as it was.
        if (!answer) {
            if (onFailed) onFailed();
            return;
        }
        *cache = std::move(*answer);
        std::vector<LeaderboardPlayer> sorted = *cache;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.score > b.score; });
        if (onSuccess) onSuccess(sorted);
    });
}

// A score dropped by one of the checks before the backend test calls neither callback, so callers
// must not wait for one.
void GameModeLeaderboard::PostScore(int score, PlayersCallback onSuccess, FailedCallback onFailed) {
    if (DeveloperMode::ProgressChanged()) {
        ENGINE_LOG_INFO("leaderboard {}: {} not posted (a developer command changed this run's progress)",
                        GameModeName(mode_), score);
        return;
    }
    // An equal score is not an improvement. The stored best starts at 0, so scores of 0 or below
    // are never posted.
    if (StoredBest() >= score) return;
    const std::vector<LeaderboardPlayer> top = TopPlayers();
    if (!top.empty()) {
        // A full list whose last score is 500 needs at least 501, as a tie does not get in. A list
        // with free places takes anything above 0, and with an empty cache this check is skipped.
        const int minimum = top.size() < FULL_LIST ? 0 : top.back().score;
        if (score <= minimum) return;
    }
    if (!backend_) {
        if (onFailed) onFailed();
        return;
    }
    PostGameModeScoreRequest request;
    request.SetGameMode(mode_);
    request.score = score;
    backend_->PostGameModeScore(
        request, [cache = cachedPlayers_, mode = mode_, score, onSuccess, onFailed](auto answer) {
            if (!answer) {
                if (onFailed) onFailed();
                return;
            }
            *cache = std::move(*answer);
            // Saved only once the backend has accepted the score. Saving it earlier would make the
            // StoredBest check block a retry of the same score after a failed post.
            engine::store::PreferenceStore::Default().SetInt(BestKey(mode), score);
            ENGINE_LOG_INFO("leaderboard {}: posted {}", GameModeName(mode), score);
            std::vector<LeaderboardPlayer> sorted = *cache;
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const auto& a, const auto& b) { return a.score > b.score; });
            if (onSuccess) onSuccess(sorted);
        });
}

GameModeLeaderboardRegistry& GameModeLeaderboardRegistry::Instance() {
    static GameModeLeaderboardRegistry registry;
    return registry;
}

// Runs once, on the first Instance call, so the backend settings must be in place by then; later
// changes need SetBackend.
GameModeLeaderboardRegistry::GameModeLeaderboardRegistry() {
    // The server's boards when a backend is configured; otherwise this device keeps its own.
    std::shared_ptr<ILeaderboardBackend> backend;
    if (!BackendSettings::Current().functionsHost.empty())
        backend = std::make_shared<NetworkLeaderboardBackend>();
    else
        backend = std::make_shared<LocalLeaderboardBackend>();
    // Modes outside this list get no board and fall through to the null one in
    // GetLeaderboardForMode.
    for (::game::GameMode mode : {::game::GameMode::StoryMode, ::game::GameMode::FreePlay,
                                  ::game::GameMode::FreePlayNoteUp, ::game::GameMode::TilesHopFreePlay})
        boards_.push_back(std::make_shared<GameModeLeaderboard>(mode, backend));
}

// Never returns null, so callers can use the result directly. For a mode without a board each call
// makes a new null leaderboard.
std::shared_ptr<IGameModeLeaderboard>
GameModeLeaderboardRegistry::GetLeaderboardForMode(::game::GameMode mode) const {
    for (const auto& board : boards_)
        if (board->GameMode() == mode) return board;
    return std::make_shared<NullGameModeLeaderboard>(mode);
}

void GameModeLeaderboardRegistry::SetBackend(std::shared_ptr<ILeaderboardBackend> backend) {
    // Reaches the registered boards only, and gives them all the same backend.
    for (const auto& board : boards_) board->SetBackend(backend);
}

} // namespace game::leaderboards
