#pragma once
// What every challenge game controller does the same way, whatever game it is played in: the coins
// of a finished play, the live record announced on the bus, the scenes a challenge game leaves for.

#include "game/core/records/MatchRecorder.h"
#include "game/gameplay/GameResultType.h"

#include <memory>
#include <string>

namespace game {

/// The coins a challenge play earns: none unless it won and the playing requirement accepts the
/// finished song (DataTransaction::onFinishedSongActivity); then the song's bonus for the
/// difficulty, or the challenge default when the song gives -1. No character multiplier applies;
/// automatic play earns none. Without a playing challenge it logs and pays none.
int ChallengeSongCoinBonus(GameResultType result);

/// Announces the live record of a challenge game (the challenge listener judges it).
void PushChallengeProgress(const std::shared_ptr<MatchRecorder>& record);

/// The challenge screen, and mode select (or the event being played) for a scene button.
std::string ChallengeScreenScene();
std::string ChallengeModeSelectScene();

} // namespace game
