#pragma once
// The second character-test game: the song's stage is loaded as usual, then the two characters swap
// sides and the one the player now sings stands alone, large, before a plain backdrop. A random
// stretch of the song plays with its music muted; the vocals come back only while the player hits
// their own notes. As in the first test, the song waits at an untouched note and the next tap starts
// it again, and a tap well before a note jumps the song forward to it.
//
// Index: loading and the character alone - touches - vocals - pause - leaving.

#include "game/gameplay/GameController.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// The game controller of the second character-test mode.
class CharacterTestSimulatorGameControllerV2 : public GameController {
public:
    /// A scene's controller is built by its scene, never copied.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    /// The plain backdrop; the character and the judgement texts are placed under it.
    engine::Ref<engine::GameObject> defaultMapObject;
    /// The stage's characters have been swapped once.
    bool charactersSwapped = false;
    /// Character object name -> its sorting order before it was raised.
    std::map<std::string, int> savedSortingOrders;
    /// Song time at which the last hit player note ends.
    float lastPlayerNoteEnd = 0.0f;
    /// The state PauseGame left.
    GameState stateBeforePause = GameState::PLAYING;

    // --- Overrides ---
    void StartIntroAnimations() override;
    void HandleTouch() override;
    int ComputeCoinBonus(GameResultType result) override;
    void TruePressButton(bool isOpponent) override;
    void MissPressButton(int lane, bool downToUp) override;
    void FocusCharacter(Singer* character) override;
    void ResumeGame() override;
    void ApplyCharacterSwap(const Song& song) override;
    void GoToHome() override;
    engine::Routine LoadGameCor(Song song) override;
    void ChangeTapArea(engine::GameObject* templ) override;
    void HandleTouchSuccessNote(BoxBase& box) override;
    void SkipTime(float seconds) override;
    void TouchBox(BoxBase& box, bool flag, engine::Vec3 containerPoint, engine::Vec2 worldPoint) override;
    void PauseGame() override;
    TextScoreBonusEffect* SpawnScoreTextEffect() override;

    // --- Own operations ---
    /// The player's boxes a touch may take, by box id; the touch position plays no part.
    std::vector<BoxBase*> FindTouchableBoxes(bool holdMode, bool touchedOnly, int touchIndex) const;
    /// Stops the song when an untouched player note has passed the line by the remote offset.
    void PauseAtUntouchedNotes();
    /// The player's character alone before the backdrop, the stage hidden.
    void ShowCharacterAlone();

private:
    /// Swaps the stage's characters, once.
    void SwapOnce();
    /// Jumps the song forward to the box's note when the tap came well before it.
    void JumpToBox(const BoxBase& box);
    void SetVocalVolume(float volume);
    engine::Routine LeaveGameCor();
};

} // namespace game
