/*
 * Steps a difficulty round a ring of four values and shows the one label object that matches it.
 * Start takes the difficulty from the level controller, if there is one. Nothing here writes it
 * back; the song card and the option popup do that when play starts.
 */
#include "game/selection/songs/SelectMode.h"

#include "game/presentation/flow/AdsManager.h"
#include "game/songs/LevelController.h"

namespace game {

GameDifficulty NextDifficulty(GameDifficulty d) {
    return static_cast<GameDifficulty>((static_cast<int>(d) + 1) % 4);
}

GameDifficulty PreviousDifficulty(GameDifficulty d) {
    // Adds 3 instead of taking 1 so the remainder cannot go negative: 0 gives 3, and 1 gives 0.
    return static_cast<GameDifficulty>((static_cast<int>(d) + 3) % 4);
}

void SelectMode::Start() {
    if (LevelController* level = LevelController::ins()) currentDifficultMode = level->gameDifficultMode;
    UpdateTextDifficultMode();
    if (onValueChanged) onValueChanged();
}

void SelectMode::UpdateTextDifficultMode() {
    for (std::size_t i = 0; i < listDifficultMode.size(); ++i)
        if (listDifficultMode[i])
            listDifficultMode[i]->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficultMode));
}

void SelectMode::SetDifficulty(GameDifficulty value) {
    currentDifficultMode = value;
    UpdateTextDifficultMode();
}

void SelectMode::NextMode() {
    currentDifficultMode = NextDifficulty(currentDifficultMode);
    Changed();
}

void SelectMode::PreviousMode() {
    currentDifficultMode = PreviousDifficulty(currentDifficultMode);
    Changed();
}

void SelectMode::Changed() {
    UpdateTextDifficultMode();
    if (onValueChanged) onValueChanged();
    // The ad is requested last, after the label and the listener have the new value.
    if (askInterstitial) AdsManager::Instance().ShowAdsAndLoading(false, {}, {});
}

} // namespace game
