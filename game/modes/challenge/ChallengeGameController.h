#pragma once
// The challenge variants of the modes that have one: the falling-note game ("GameChallenge") and
// the rising-note game ("GameChallengeDownToUp").

#include "game/gameplay/GameController.h"
#include "game/modes/challenge/ChallengeGamePlay.h"
#include "game/modes/noteup/DTUGameController.h"

namespace game {

class BoxBase;

/// A challenge played with falling notes.
class ChallengeGameController : public ChallengeGamePlay<GameController> {
public:
    ACCEPTED_ACTIVITIES(ChallengeGameController, ChallengeBrokenActivity, SongFinishedActivity)
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    const char* ChallengeSceneName() const override { return SceneNames::SCENE_GAME_CHALLENGE; }
    float LeaveWait() const override { return 1.0f; }
    bool LogsBreak() const override { return false; }
};

/// A challenge played with rising notes.
class DTUChallengeGameController : public ChallengeGamePlay<DTUGameController> {
public:
    ACCEPTED_ACTIVITIES(DTUChallengeGameController, ChallengeBrokenActivity, SongFinishedActivity)
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    const char* ChallengeSceneName() const override { return SceneNames::SCENE_GAME_CHALLENGE_NOTE_UP; }
    float LeaveWait() const override;
};

} // namespace game
