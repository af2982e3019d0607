#pragma once
// The leaderboard screen and what feeds it: the list of one mode's board (this device's row in
// green), the result screen's post of the game's score to the mode's board, and the button that
// opens the screen. All of it shows and talks to the backend only with the API switch on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/SceneController.h"
#include "game/progression/leaderboards/GameModeLeaderboard.h"

#include <functional>
#include <memory>

namespace game {

/// One row of the list.
class LeaderboardItemController : public engine::Component {
public:
    ENGINE_COMPONENT(LeaderboardItemController)
    engine::Ref<engine::ui::Text> txtPlayerName, txtOrder, textPlayerScore;
    engine::Ref<engine::ui::Image> background;

    /// Shows the entry at its rank.
    void Show(const LeaderboardPlayer& player, int rank);
};

/// The leaderboard scene's controller.
class LeaderboardController : public SceneController {
public:
    ENGINE_COMPONENT(LeaderboardController)
    /// The mode shown and the background colour, set by the button before the scene opens.
    static inline GameMode gameMode = GameMode::StoryMode;
    static inline engine::Color backgroundColor{0.15f, 0.15f, 0.25f, 1.0f};

    engine::Ref<engine::ui::Image> background;
    engine::Ref<LeaderboardItemController> leaderboardPlayerPrefab;
    engine::Ref<engine::GameObject> leaderboardContainer;
    /// The warning panel and its text.
    engine::Ref<engine::GameObject> somethingWentWrong;
    /// Shows the scene's name popup and calls back once a name was saved or the popup closed;
    /// none: the list loads without asking. Rows show names, so a player without one is asked first.
    std::function<void(std::function<void()> onDone)> askPlayerName;

    void Start() override;
    /// Loads and shows the mode's list.
    void LoadLeaderboardList();
    /// Replaces the rows by the players.
    void OnLeaderboardLoaded(const std::vector<LeaderboardPlayer>& players);
    void OnLeaderboardFailed();
    void BindToUI(const LeaderboardPlayer& player, int rank);
    void OnBackButtonClicked();

private:
    bool listRequested_ = false;
};

/// Posts the finished game's score to its mode's board, once, when the result screen starts.
/// Story games are left to the story result's own rule.
class LeaderboardScorePoster : public engine::Component {
public:
    ENGINE_COMPONENT(LeaderboardScorePoster)
    void Start() override;
};

/// The leaderboard button: shown only with the API switch on; one click opens the mode's screen.
class LeaderboardButtonController : public engine::Component {
public:
    ENGINE_COMPONENT(LeaderboardButtonController)
    engine::Color leaderboardBackgroundColor{0.15f, 0.15f, 0.25f, 1.0f};
    /// The mode to show; the level controller's current mode when not set.
    std::optional<GameMode> gameMode;
    /// Seconds between the click sound and the loading screen.
    float clickDelay = 0;

    void Awake() override;
    void OnClicked();

private:
    /// Held load, click sound, delay, loading screen, then the scene controllers' interstitial rule.
    engine::Routine OpenLeaderboardCor(std::string sceneName);
    bool isOpening_ = false;
    std::shared_ptr<engine::SceneLoadOperation> sceneLoad_;
};

} // namespace game
