#pragma once
// The two players of a one-device duel and who won: the first player is the one on the chart's
// player side, the second the one on its opponent side, whichever half of the screen each holds.
// The duel's game controller fills it; its result screen and score bar read it.

#include "game/gameplay/SongHitStats.h"
#include "game/presentation/Judgement.h"

namespace game {

/// The outcome of a duel (the numbers are part of the hand-over).
enum class DuelOutcome { Draw = 0, FirstPlayerWin = 1, SecondPlayerWin = 2 };

/// The duel's pair of tallies and its last computed outcome.
class TwoRallekScoreBoard {
public:
    /// Holds both players; the outcome starts as a draw.
    TwoRallekScoreBoard(SongHitStats first, SongHitStats second)
        : first_(std::move(first)), second_(std::move(second)) {}

    void AddHitPlayer1(int touchedNotes, Judgement judgement) { first_.Hit(touchedNotes, judgement); }
    void AddHitPlayer2(int touchedNotes, Judgement judgement) { second_.Hit(touchedNotes, judgement); }
    void AddMissPlayer1() { first_.Miss(); }
    void AddMissPlayer2() { second_.Miss(); }
    const SongHitStats& GetPlayer1Score() const { return first_; }
    const SongHitStats& GetPlayer2Score() const { return second_; }
    /// Equal scores are a draw; otherwise the higher score wins. Stored and returned.
    DuelOutcome ComputeWinner() {
        const int a = first_.GetScore(), b = second_.GetScore();
        winner_ = a == b  ? DuelOutcome::Draw
                  : a < b ? DuelOutcome::SecondPlayerWin
                          : DuelOutcome::FirstPlayerWin;
        return winner_;
    }
    /// The outcome ComputeWinner stored last.
    DuelOutcome GetWinner() const { return winner_; }

private:
    SongHitStats first_, second_;
    DuelOutcome winner_ = DuelOutcome::Draw;
};

} // namespace game
