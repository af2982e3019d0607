#pragma once
// A challenge: a few challenge goals (one song, difficulty and play modes each, under conditions)
// on the challenge road map. A challenge opens when one before it is got over. The road map owns
// every challenge; a challenge names the ones after it without owning them, so a cycle in the
// map's data never keeps challenges alive or walks forever.

#include <memory>
#include <string>
#include <vector>

namespace game {

class ChallengeAchievement;
class IGameActivity;
struct MatchRecorder;

/// A playable challenge.
struct BaseChallenge {
    virtual ~BaseChallenge() = default;
    /// Whether playing one of its goals can complete it (a node of the map's decoration cannot).
    virtual bool CompletesByPlay() const { return true; }

    /// The challenge's id.
    std::string id;
    /// Its goals.
    std::vector<std::shared_ptr<ChallengeAchievement>> challengeAchievements;
    /// The challenges that follow it.
    std::vector<std::weak_ptr<BaseChallenge>> nextChallenges;
    /// Opened by the map: a challenge before it was got over.
    bool CanPlay = false;

    /// The goals.
    const std::vector<std::shared_ptr<ChallengeAchievement>>& ChallengeAchievements() const {
        return challengeAchievements;
    }
    /// The challenges that follow (those still held by the map).
    std::vector<std::shared_ptr<BaseChallenge>> NextChallenges() const;
    /// At least one challenge follows.
    bool HasNextChallenge() const { return !NextChallenges().empty(); }
    /// Some goal is completed for this challenge, or every challenge is unlocked.
    bool IsGotOver() const;
    /// Neither open nor got over.
    bool Locked() const { return !CanPlay && !IsGotOver(); }

    /// The challenge and goal being played (set when a challenge starts; kept across scenes).
    static inline std::shared_ptr<BaseChallenge> PlayingChallenge;
    static inline std::shared_ptr<ChallengeAchievement> PlayingChallengeAchievement;
    /// The remembered scroll position of the map.
    static inline float VerticalMapScrollValue = 0;
    /// Sets the challenge and goal being played.
    static void SetPlayingChallenge(std::shared_ptr<BaseChallenge> challenge,
                                    std::shared_ptr<ChallengeAchievement> achievement);
    /// True when the running record already breaks the playing goal.
    static bool PlayingMatchesAnyFilter(const MatchRecorder& record);
    /// Judges a finished game against the playing goal; on success marks it completed and reports it.
    static bool CheckPlayingChallenge(const IGameActivity& activity);
};

/// A node whose goals are never completed by play (only by an ad, or by unlocking everything).
struct EmptyChallenge : BaseChallenge {
    bool CompletesByPlay() const override { return false; }
};

} // namespace game
