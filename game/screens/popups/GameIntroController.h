#pragma once
// The home screen's intro: the first configured intro the player has not seen is preloaded behind
// the home screen while the game starts up, and played once when the start-up asks; a skip button
// ends it early. Each intro plays once per player (the seen mark is written when playback starts).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/screens/popups/IntroVideoPlayer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One intro.
struct GameIntroData {
    std::string url;
    int startTime = 0;
    int endTime = 0;
};

/// The intros, in priority order.
struct GameIntroDataConfig {
    std::vector<GameIntroData> listGameIntroData;
    /// Reads {"listGameIntroData": [{"url", "startTime", "endTime"}, ...]}; entries without an
    /// address are dropped, bad text gives an empty list (logged).
    static GameIntroDataConfig FromJsonText(std::string_view text);
};

/// Chooses, preloads and plays the home intro.
class GameIntroController : public engine::Component {
public:
    ENGINE_COMPONENT(GameIntroController)

    /// The last controller created.
    static inline engine::Ref<GameIntroController> ins;

    GameIntroDataConfig gameIntroDataConfig;
    engine::Ref<IntroVideoPlayer> youtubeVideoPlayer;
    /// Shown while an intro is loaded or plays.
    engine::Ref<engine::GameObject> gameIntroContainer;
    /// Hidden while an intro is loaded or plays.
    std::vector<engine::Ref<engine::GameObject>> objectsDisableWhenPlay;
    std::optional<GameIntroData> currentIntro;
    bool isPlaying = false;
    engine::RoutineHandle finishRoutine{};

    /// Chooses the first unseen intro and preloads it (container shown, home objects hidden).
    void PreloadGameIntro();
    /// An intro was chosen.
    bool HasGameIntroAvailable() const { return currentIntro.has_value(); }
    /// True without an intro or a player, else once the player is ready and has seeked.
    bool IsPreloaded() const;
    /// Plays the chosen intro and marks it seen. A player that failed to load gets the skip's
    /// clean-up instead, so the home screen comes back.
    void PlayGameIntro();
    /// Bound to the skip button: ends the intro at once.
    void SkipGameIntro();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine FinishGameIntro();
    void CleanUp();
    bool hasFinishRoutine_ = false;
};

} // namespace game
