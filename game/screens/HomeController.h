#pragma once
// The home screen: the launch's start-up sequence (saved settings and language, the loading screen,
// the launch count and a new player's first song, the next scene loaded in the background and held,
// a short chance for an app-open ad, the wait for the song catalogue, the version event and the
// intro), and the enter button that lets the held scene in. A song named on the command line
// starts from here too, without the menus.

#include "engine/core/Ref.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/gameplay/SceneController.h"

#include <functional>
#include <string>

namespace game {

/// Controller of the home scene.
class HomeController : public SceneController {
public:
    /// The difficulty `PlaySong` starts: the level controller's default until one is set.
    GameDifficulty difficulty = GameDifficulty::normal;
    /// The app-open ad wait has ended: an ad that loads later is not shown.
    bool isOpenAdWaitOver = false;
    /// An app-open ad has loaded, or the wait is skipped for this launch.
    bool isOpenAdReady = false;
    /// The player pressed the enter button.
    bool hasEnteredGame = false;
    /// The scene the enter button leads to (mode select, or a new player's first game).
    std::string nextScene;
    /// The start-up routine has ended.
    bool isStartupDone = false;

    /// Seconds after which the song-data wait gives up.
    static constexpr float SONG_DATA_TIMEOUT = 10.0f;
    /// Loads an app-open ad and calls back once one has loaded (never when none loads). Set by the
    /// ads layer; empty, no ad ever loads and the wait runs its time.
    static inline std::function<void(std::function<void()> onLoaded)> appOpenAdLoader;
    /// Shows the loaded app-open ad; the ads layer refuses when its own limits say so.
    static inline std::function<void()> appOpenAdShower;

    /// Bound to the enter button: lets the held scene in (or loads mode select when none is held).
    void EnterGame();
    /// Starts the app-open ad loading routine.
    void LoadAndShowOpenAds();

    /// Starts the song with this id in free play at the chosen difficulty.
    void PlaySong(const std::string& songId, GameMode mode = GameMode::FreePlay);
    /// Chooses the difficulty of the next `PlaySong`.
    void SetDifficulty(GameDifficulty value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartupCor();
    engine::Routine OpenAdsCor();
    /// On a launch's first pass: counts it and, on the first launch ever, picks the game scene.
    void FirstPassOfLaunch();
    bool difficultyChosen_ = false;
};

} // namespace game
