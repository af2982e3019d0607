#pragma once
// The mode-select scene's controller: story weeks, free play and the other mode entries. By the
// remote mode-select version a mode either loads its own level-select scene or opens a sub-screen
// of this scene. It also starts a story week, by a press or after a rewarded ad.

#include "engine/core/Ref.h"
#include "game/gameplay/SceneController.h"

#include <functional>
#include <string>

namespace game {

class FreePlayController;
class SelectMode;
class WeekSelect;

/// Mode select.
class ModeSelectController : public SceneController {
public:
    ENGINE_COMPONENT(ModeSelectController)

    static constexpr const char* SUBSCENE_STORY_MODE = "StoryMode";
    static constexpr const char* SUBSCENE_FREE_PLAY = "FreePlay";
    static constexpr const char* SUBSCENE_FREE_PLAY_LANDSCAPE = "FreePlayLandscape";
    static constexpr const char* SUBSCENE_TWO_RALLEK = "TwoRallek";
    static constexpr const char* SUBSCENE_CHARACTER_TEST = "CharacterTest";
    static constexpr const char* SUBSCENE_STORY_MODE_NOTE_UP = "StoryModeNoteUp";
    static constexpr const char* SUBSCENE_CHALLENGE = "Challenge";

    /// The last one created.
    static inline engine::Ref<ModeSelectController> ins;

    engine::Ref<SelectMode> selectMode;
    engine::Ref<WeekSelect> weekSelect;
    engine::Ref<engine::GameObject> gCharacterButton;
    engine::Ref<FreePlayController> freePlayController;
    engine::Ref<FreePlayController> freePlayLandscapeController;
    bool isStartingMode = false;

    void OnClickStoryMode();
    void OnClickStoryModeNoteUp();
    void OnClickFreePlay();
    void OnClickFreePlayLandscape();
    /// The duel's song list (or its sub-screen).
    void OnClickFreePlayTwoRallek();
    /// The tile-hop song list (always its own scene).
    void OnClickFreePlayTilesHop();
    void OnClickFreePlayShottingGame();
    void OnChallengeMenuClicked();
    /// The character-test list: its own scene below version 1, else its sub-screen.
    void OnClickCharacterTestMode();
    void OnClickCharacterTestV2Mode();
    void OnClickHome();
    void OnClickStartStoryMode();
    void OnClickUnlockWeekWithAds();
    void OnClickTryWeekWithAds();
    void OnClickEvent(const std::string& sceneName);
    /// Starts the current week's first song.
    void StartWeekSong(bool isTryWeek, bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb);
    void OpenSubScreen(const std::string& name) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LogClick(const std::string& label);
    void ShowWeekAd(bool unlock);
    void WeekAdEnded(const char* textId, const char* english);
    /// Mode with its own level select below version 1, else its sub-screen.
    void OpenMode(GameMode mode, bool difficultyFromPicker, const std::string& scene,
                  const std::string& subScreen, const std::string& label);
};

} // namespace game
