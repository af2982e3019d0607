#include "game/selection/songs/SelectGameNoteDirection.h"

#include "game/core/analytics/AnalyticsHub.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/selection/songs/SceneLoadCheck.h"
#include "game/selection/songs/SongUI.h"
#include "game/selection/songs/TabHeader.h"

namespace game {

GameMode SelectGameNoteDirection::CardMode() const {
    return card ? card->gameMode : GameMode::FreePlay;
}

void SelectGameNoteDirection::ShowTabs() {
    if (tabNoteDown) tabNoteDown->setActive(noteDirection == NoteDirection::UP_TO_DOWN);
    if (tabNoteUp) tabNoteUp->setActive(noteDirection == NoteDirection::DOWN_TO_UP);
}

void SelectGameNoteDirection::Init(const Song& song, SongUI* owner) {
    cardSong = song;
    card = engine::Ref<SongUI>(owner);
    noteDirection = NoteDirection::UP_TO_DOWN;
    // Until the rising-notes game scene is built, choosing it would only lead to a dead end.
    if (!song.hasNoteUpMode || !ModeCanBePlayed(GameMode::FreePlayNoteUp)) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    ShowTabs();
    if (iconNoteUpLock) iconNoteUpLock->SetActive(!song.IsNoteUpUnlocked(CardMode()));
}

void SelectGameNoteDirection::SelectGameNoteDown() {
    noteDirection = NoteDirection::UP_TO_DOWN;
    ShowTabs();
}

void SelectGameNoteDirection::SelectGameNoteUp() {
    if (cardSong.IsNoteUpUnlocked(CardMode())) {
        noteDirection = NoteDirection::DOWN_TO_UP;
        ShowTabs();
        return;
    }
    engine::Ref<SelectGameNoteDirection> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (!self) return;
            self->cardSong.SetNoteUpUnlocked(self->CardMode());
            if (self->iconNoteUpLock) self->iconNoteUpLock->SetActive(false);
            self->noteDirection = NoteDirection::DOWN_TO_UP;
            self->ShowTabs();
            AnalyticsHub::Instance().GameEvents().LogDesignEvent("SelectGameNoteDirection:Unlock:" +
                                                                 self->cardSong.id);
        },
        [] {
            ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
        },
        [] { ShowTranslatedToast("text_3002", "This ad is skipped"); }, false);
}

void SelectGameNoteDirection::SwapGameNote() {
    if (noteDirection == NoteDirection::DOWN_TO_UP)
        SelectGameNoteDown();
    else
        SelectGameNoteUp();
}

} // namespace game
