/*
 * Lets a song card choose falling or rising notes and unlocks rising notes with a rewarded ad.
 * Init binds the switch to a song and card and must come first, since the other methods work from
 * cardSong, card and noteDirection. The select methods change noteDirection and then call
 * ShowTabs, which activates the matching tab.
 */
#include "game/selection/songs/SelectGameNoteDirection.h"

#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/settings/SettingController.h"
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
    // Set before the lines below, because CardMode reads the mode from the card and falls back to
    // free play without one.
    card = engine::Ref<SongUI>(owner);
    // The settings' note direction is where a card starts, where the song's rising notes are open.
    noteDirection = SettingController::CurrentNoteDirection() == 1 && song.IsNoteUpUnlocked(CardMode())
                        ? NoteDirection::DOWN_TO_UP
                        : NoteDirection::UP_TO_DOWN;
    // A build without the rising-notes game scene offers no way into it.
    const GameMode rising = CardMode() == GameMode::FreePlayLandscape ? GameMode::FreePlayNoteUpLandscape
                                                                      : GameMode::FreePlayNoteUp;
    if (!song.hasNoteUpMode || !ModeCanBePlayed(rising)) {
        gameObject()->SetActive(false);
        return;
    }
    // Needed on a reused card, whose previous song may have hidden the switch.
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
    // The reward callback holds a Ref and tests it, in case the switch is gone by then. Until the
    // reward, noteDirection is untouched, so an unavailable or skipped ad leaves the choice as it
    // was.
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
    // Going through SelectGameNoteUp keeps the lock: on a locked song the swap asks for the ad,
    // and the direction stays falling unless the reward comes.
    if (noteDirection == NoteDirection::DOWN_TO_UP)
        SelectGameNoteDown();
    else
        SelectGameNoteUp();
}

} // namespace game
