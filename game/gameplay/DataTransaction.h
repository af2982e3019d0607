#pragma once
// The result of the last game, handed from the game scene to the result scene. The game
// controller fills it just before it loads the result scene; the result screens read it. It
// survives scene loads as a run-long singleton.

#include "game/core/activity/ChallengeMatchInfo.h"
#include "game/core/activity/SongFinishedActivity.h"
#include "game/core/objects/Singleton.h"
#include "game/core/records/GachaMasterCollection.h"
#include "game/core/records/MatchRecorder.h"
#include "game/gameplay/GameResultType.h"
#include "game/gameplay/TwoRallekScoreBoard.h"

#include <memory>
#include <vector>

namespace game {

/// Hand-over record of a game's result.
class DataTransaction : public Singleton<DataTransaction> {
public:
    ENGINE_COMPONENT(DataTransaction)

    /// PERFECT judgements.
    int perfectCount = 0;
    /// GOOD judgements.
    int goodCount = 0;
    /// COOL judgements.
    int coolCount = 0;
    /// BAD judgements.
    int badCount = 0;
    /// Misses.
    int missCount = 0;
    /// Accuracy in percent (two decimals).
    float gameAccuracy = 0.0f;
    /// The game's top percent (1-99).
    int topPercent = 0;
    /// The game's record (score, mode, song); none before the first game.
    std::shared_ptr<MatchRecorder> matchRecorder;
    /// How the game ended; a result screen opened before any game reads a lost one.
    GameResultType gameResult = GameResultType::LOSE;
    /// Coins credited for the game.
    int coinBonus = 0;
    /// The character's coin multiplier applied to coinBonus.
    int xCoinTimes = 1;
    /// Disks collected in the food mode (0 at the start of a game, one more per disk).
    int totalDisk = 0;
    /// Gacha items won in the game.
    std::vector<GachaItemData> listGachaItemRewards;
    /// The game played itself (bot play): its judgements were shown but nothing was scored.
    bool isBotPlay = false;
    /// The two players' tallies and the winner of the last duel; none before the first one.
    std::shared_ptr<TwoRallekScoreBoard> twoRallekGamePlay;

    /// A challenge game's end: the record and challenge of a break, and the finished song (also
    /// made, not announced, at a game over); none outside challenges.
    std::shared_ptr<const ChallengeMatchInfo> onBrokeChallengeContext;
    std::shared_ptr<const SongFinishedActivity> onFinishedSongActivity;

    /// The game was won.
    bool IsWin() const { return gameResult == GameResultType::WIN; }
};

} // namespace game
