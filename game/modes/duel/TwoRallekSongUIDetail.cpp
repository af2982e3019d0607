/*
 * Shows the two characters of one song card and turns the players' taps into LevelController's
 * isSelectPlayer1. That flag is the only record of the choice: Choose writes it and Refresh
 * redraws marks and rotations from it, so a reopened panel shows the flag's current value. Show
 * has to run before PlaySong, which acts on the card stored there. While a random draw runs,
 * isRandomPicking blocks the selections, a second draw and the start.
 */
#include "game/modes/duel/TwoRallekSongUIDetail.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/config/GameConfig.h"
#include "game/modes/duel/TwoRallekSongUI.h"
#include "game/presentation/widgets/UiUtils.h"
#include "game/selection/songs/SelectionArt.h"
#include "game/songs/LevelController.h"

namespace game {

void TwoRallekSongUIDetail::Awake() {
    ins = this;
}

void TwoRallekSongUIDetail::OnDestroy() {
    // Another panel's Awake may already have replaced ins; that registration must stay.
    if (ins.Get() == this) ins = {};
}

void TwoRallekSongUIDetail::Show(SongUI* card) {
    currentSongUI = card;
    if (card) {
        if (auto* image = character1.Get(); image && !card->song.myCharacterIcon.empty())
            image->sprite = SelectionArt::CharacterIcon(card->song.myCharacterIcon);
        if (auto* image = character2.Get(); image && !card->song.opCharacterIcon.empty())
            image->sprite = SelectionArt::CharacterIcon(card->song.opCharacterIcon);
        UiUtils::SetImageHeightByAspect(character1.Get());
        UiUtils::SetImageHeightByAspect(character2.Get());
    }
    Refresh();
    if (container) container->SetActive(true);
}

void TwoRallekSongUIDetail::Hide() {
    if (container) container->SetActive(false);
}

void TwoRallekSongUIDetail::Refresh() {
    const LevelController* level = LevelController::ins();
    // Without a level controller the first character is drawn as chosen, and nothing is stored.
    const bool first = level ? level->isSelectPlayer1 : true;
    if (selectCharacter1) selectCharacter1->SetActive(first);
    if (selectCharacter2) selectCharacter2->SetActive(!first);
    // The chosen character faces Player 1 at the bottom, the other Player 2 at the top.
    if (auto* image = character1.Get()) image->transform()->SetLocalRotation(first ? 0.0f : 180.0f);
    if (auto* image = character2.Get()) image->transform()->SetLocalRotation(first ? 180.0f : 0.0f);
}

void TwoRallekSongUIDetail::Choose(bool first) {
    LevelController::Instance()->isSelectPlayer1 = first;
    Refresh();
}

void TwoRallekSongUIDetail::SelectCharacter1() {
    if (!isRandomPicking) Choose(true);
}

void TwoRallekSongUIDetail::SelectCharacter2() {
    if (!isRandomPicking) Choose(false);
}

void TwoRallekSongUIDetail::SelectRandomCharacter() {
    if (isRandomPicking) return;
    isRandomPicking = true;
    // The upper bound is exclusive, so 15 to 30 changes: eight odd and eight even counts, an even
    // chance for each character.
    StartCoroutine(RandomPickCor(engine::Random::Global().Range(15, 31)));
}

engine::Routine TwoRallekSongUIDetail::RandomPickCor(int changes) {
    for (int i = 0; i < changes; ++i) {
        // Every flip is a real choice, so the last one stands: 15 changes end at i = 14, the first
        // character; 16 end at i = 15, the second.
        Choose(i % 2 == 0);
        co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    }
    // Holds the result for one more delay before input is accepted again.
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    isRandomPicking = false;
}

void TwoRallekSongUIDetail::PlaySong() {
    if (isRandomPicking) return;
    // With no card, or one that is not a duel card, the cast gives null and nothing starts.
    if (auto* card = dynamic_cast<TwoRallekSongUI*>(currentSongUI.Get())) card->StartPlaySong();
}

} // namespace game
