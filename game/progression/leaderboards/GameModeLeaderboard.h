#pragma once
// The leaderboard of one game mode: the last top list received, kept for the run, and the
// player's best posted score in the preference store ("Leaderboard" + mode name). A score is
// posted only when it beats that best and would enter the list; a failed post changes nothing.

#include "game/core/modes/GameMode.h"
#include "game/core/services/LeaderboardPlayer.h"
#include "game/progression/leaderboards/ILeaderboardBackend.h"

#include <functional>
#include <memory>
#include <vector>

namespace game::leaderboards {

using PlayersCallback = std::function<void(const std::vector<LeaderboardPlayer>&)>;
using FailedCallback = std::function<void()>;

/// What screens see of a mode's leaderboard.
class IGameModeLeaderboard {
public:
    virtual ~IGameModeLeaderboard() = default;
    virtual ::game::GameMode GameMode() const = 0;
    /// The cached list, highest score first (equal scores keep the backend's order).
    virtual std::vector<LeaderboardPlayer> TopPlayers() const = 0;
    /// The cached list at once, or the backend's list on first use.
    virtual void LoadLeaderboard(PlayersCallback onSuccess, FailedCallback onFailed) = 0;
    /// Posts the score when it beats the stored best and can enter the list.
    virtual void PostScore(int score, PlayersCallback onSuccess, FailedCallback onFailed) = 0;
};

/// A mode with a leaderboard.
class GameModeLeaderboard : public IGameModeLeaderboard {
public:
    /// A board of the mode, talking to the backend.
    GameModeLeaderboard(::game::GameMode mode, std::shared_ptr<ILeaderboardBackend> backend);

    ::game::GameMode GameMode() const override { return mode_; }
    std::vector<LeaderboardPlayer> TopPlayers() const override;
    void LoadLeaderboard(PlayersCallback onSuccess, FailedCallback onFailed) override;
    void PostScore(int score, PlayersCallback onSuccess, FailedCallback onFailed) override;

    /// The stored best posted score of the mode.
    int StoredBest() const;
    /// Replaces the backend (the lead's network client).
    void SetBackend(std::shared_ptr<ILeaderboardBackend> backend) { backend_ = std::move(backend); }

    /// The list length from which the lowest cached score must be beaten.
    static constexpr std::size_t FULL_LIST = 100;

private:
    ::game::GameMode mode_;
    std::shared_ptr<ILeaderboardBackend> backend_;
    /// Shared with the answers still on their way, which may outlive the board.
    std::shared_ptr<std::vector<LeaderboardPlayer>> cachedPlayers_ =
        std::make_shared<std::vector<LeaderboardPlayer>>();
};

/// A mode without a leaderboard: an empty list and no posts.
class NullGameModeLeaderboard : public IGameModeLeaderboard {
public:
    explicit NullGameModeLeaderboard(::game::GameMode mode) : mode_(mode) {}
    ::game::GameMode GameMode() const override { return mode_; }
    std::vector<LeaderboardPlayer> TopPlayers() const override { return {}; }
    void LoadLeaderboard(PlayersCallback onSuccess, FailedCallback) override {
        if (onSuccess) onSuccess({});
    }
    void PostScore(int, PlayersCallback, FailedCallback) override {}

private:
    ::game::GameMode mode_;
};

/// The run's leaderboards: StoryMode, FreePlay, FreePlayNoteUp and TilesHopFreePlay.
class GameModeLeaderboardRegistry {
public:
    /// The registry of the run (on the local backend until one is set).
    static GameModeLeaderboardRegistry& Instance();
    /// The mode's board, or a new null board.
    std::shared_ptr<IGameModeLeaderboard> GetLeaderboardForMode(::game::GameMode mode) const;
    /// Puts every board on this backend.
    void SetBackend(std::shared_ptr<ILeaderboardBackend> backend);

private:
    GameModeLeaderboardRegistry();
    std::vector<std::shared_ptr<GameModeLeaderboard>> boards_;
};

} // namespace game::leaderboards
