/*
 * Binds a grid item to one test character and unlocks it through a rewarded ad. SetInfo has to run
 * first: it stores the index and record that the detail and unlock buttons use later, and reads
 * the saved unlock state for the lock. A successful ad saves the unlock, then switches the item
 * from its lock to its detail button.
 */
#include "game/selection/CharacterItemUI.h"

#include "engine/debug/Log.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/selection/CharacterDetailUI.h"
#include "game/selection/IconSprite.h"
#include "game/songs/LevelController.h"

namespace game {

void CharacterItemUI::UnlockWithFirstSong(const CharacterData& record) {
    PlayerDataStore::SetCharacterIdUnlocked(record.characterID, 1);
    // A character without songs is unlocked alone; front() needs a list that is not empty.
    if (!record.songIds.empty())
        PlayerDataStore::SetCharacterTestSongUnlocked(record.songIds.front(), record.characterID, 1);
}

void CharacterItemUI::SetInfo(int index, const CharacterData& record) {
    id = index;
    data = record;
    if (engine::ui::Image* image = icon.Get()) {
        image->sprite = IconSprite(record.characterIcon);
        image->preserveAspect = true;
    }
    ShowLock(!PlayerDataStore::IsCharacterIdUnlocked(record.characterID));
}

void CharacterItemUI::ShowLock(bool locked) {
    if (engine::GameObject* g = iconLock.Get()) g->SetActive(locked);
    if (engine::GameObject* g = btnDetail.Get()) g->SetActive(!locked);
}

void CharacterItemUI::ShowCharacterDetail() {
    if (LevelController* level = LevelController::ins()) level->currentCharacterIndex = id;
    if (CharacterDetailUI* panel = CharacterDetailUI::instance.Get()) panel->Show(id, data);
}

void CharacterItemUI::UnlockCharacter() {
    // A second press while the ad is open is ignored; the callbacks clear the flag again.
    if (adPending_) return;
    adPending_ = true;
    // The ad may outlast this item, so the callbacks hold a Ref and test it instead of using this.
    engine::Ref<CharacterItemUI> self(this);
    const auto noAd = [self] {
        if (CharacterItemUI* item = self.Get()) item->adPending_ = false;
        ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(
            "text_3001", "No ads or network is not available, please try again later"));
    };
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            CharacterItemUI* item = self.Get();
            if (!item) return;
            item->adPending_ = false;
            UnlockWithFirstSong(item->data);
            item->ShowLock(false);
            ENGINE_LOG_INFO("character test: '{}' unlocked by an ad", item->data.characterID);
        },
        noAd, noAd, true);
}

} // namespace game
