#pragma once
// The tile-hop scene's registry of its pieces: it resets the track and the ball, starts the ball
// once the song has passed its start, and turns a landing distance into a judgement and score (with
// a ring in the theme's colour).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/objects/SceneObjectPool.h"
#include "game/presentation/Judgement.h"

#include <memory>

namespace game {
class GameTheme;
}

namespace game::TilesHop {

class LevelGenerator;
class Player;
class TilesHopGameController;

/// The tile-hop scene's manager.
class TilesHopGameManager : public engine::Component {
public:
    /// Built by its scene, never copied.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    /// The manager of the running scene.
    static inline engine::Ref<TilesHopGameManager> ins;

    int score = 0, bestScore = 0, star = 0, round = 1, perfectCount = 0;
    bool isRevival = false;
    int revivalTime = 0;
    engine::Ref<Player> player;
    engine::Ref<LevelGenerator> levelGenerator;
    engine::Ref<GameTheme> gameTheme;
    /// The ring effects (copies of the ring template).
    std::shared_ptr<SceneObjectPool> roundRingPool;
    engine::Ref<engine::GameObject> ringTemplate;
    engine::Ref<TilesHopGameController> gameController;
    engine::Ref<engine::GameObject> mapObject;
    /// Track resets so far.
    int trackResets = 0;

    /// The judgement of a landing distance: PERFECT to 0.6, GOOD to 0.8, COOL to 1.2, BAD beyond.
    static Judgement JudgeDistance(float distance);

    void Awake() override;
    void OnDestroy() override;
    /// The track and the ball from the start, a new theme.
    void InitGame();
    void Replay();
    /// Plays the music and sets the ball off once the song is past its start.
    void StartGame();
    /// Scores a landing.
    void AddScore(float distance);

private:
    void ResetTrack();
    engine::Routine StartBallCor();
    engine::RoutineHandle startRoutine_;
};

} // namespace game::TilesHop
