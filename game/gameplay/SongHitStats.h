#pragma once
// The hit tally of one player of the one-device duel: hits, judgements, misses, combo and a score
// weighted by the player's share of the chart. The duel's result screen and health bar read it.

#include "engine/gfx/Sprite.h"
#include "game/presentation/Judgement.h"

#include <string>

namespace game {

/// Per-player duel statistics.
class SongHitStats {
public:
    /// A player with `totalNotes` notes (a hold counting as several) and `plainNoteCount` notes
    /// (each once); every hit's points are multiplied by `scoreRatio`.
    SongHitStats(std::string playerName, std::string shortName, int totalNotes, int plainNoteCount,
                 engine::gfx::Sprite icon, float scoreRatio);

    /// A hit of `count` notes judged `judgement`: the hit balance grows by count, the combo by one,
    /// and the score by the judgement's points times the ratio, rounded half to even. A PERFECT
    /// earns a bonus of the new combo, up to the configured most per hit.
    void Hit(int count, Judgement judgement);
    /// A miss: one more miss, the hit balance down by one, the combo back to 0.
    void Miss();

    /// New unique id given on construction.
    const std::string& GetId() const { return id_; }
    /// "Player " + the player's number.
    const std::string& GetPlayerName() const { return playerName_; }
    /// "P" + the player's number.
    const std::string& GetShortName() const { return shortName_; }
    /// The player's character icon.
    const engine::gfx::Sprite& GetIcon() const { return icon_; }
    /// Misses.
    int GetMissCount() const { return missCount_; }
    /// Hits (by note count) minus misses.
    int GetHitBalance() const { return hitBalance_; }
    /// PERFECT judgements.
    int GetPerfectCount() const { return perfectCount_; }
    /// GOOD judgements.
    int GetGoodCount() const { return goodCount_; }
    /// COOL judgements.
    int GetCoolCount() const { return coolCount_; }
    /// BAD judgements.
    int GetBadCount() const { return badCount_; }
    /// The player's notes, a hold counting as several.
    int GetTotalNotes() const { return totalNotes_; }
    /// The player's notes, each counting once.
    int GetPlainNoteCount() const { return plainNoteCount_; }
    /// The configured scale over totalNotes (0 for a player without notes).
    float GetNoteScore() const { return noteScore_; }
    /// The configured scale over plainNoteCount, times 0.25 (0 for a player without notes).
    float GetPlainNoteScore() const { return plainNoteScore_; }
    /// The player's duel score.
    int GetScore() const { return score_; }
    /// Current run of hits.
    int GetCombo() const { return combo_; }
    /// Factor on every hit's points.
    float GetScoreRatio() const { return scoreRatio_; }
    /// "miss: .., hit: .., perfect: .., total notes: .., note score: ..".
    std::string ToString() const;

private:
    std::string id_;
    std::string playerName_;
    std::string shortName_;
    engine::gfx::Sprite icon_;
    int totalNotes_ = 0;
    int plainNoteCount_ = 0;
    int missCount_ = 0;
    int hitBalance_ = 0;
    int perfectCount_ = 0, goodCount_ = 0, coolCount_ = 0, badCount_ = 0;
    float noteScore_ = 0;
    float plainNoteScore_ = 0;
    int score_ = 0;
    int combo_ = 0;
    float scoreRatio_ = 1;
};

} // namespace game
