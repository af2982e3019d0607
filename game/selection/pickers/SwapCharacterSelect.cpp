/*
 * Lets a song card switch sides, with an ad in front of side 2 while it is locked. Init must come
 * first, since it sets the song whose unlock state is tested. SelectChar2 either switches at once
 * or shows the ad, whose reward callback records the unlock and calls it again.
 */
#include "game/selection/pickers/SwapCharacterSelect.h"

#include "engine/ui/Image.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/AlphaLoading.h"
#include "game/presentation/widgets/UiUtils.h"
#include "game/selection/songs/SelectionArt.h"

namespace game {
namespace {
void SwapToast(const char* id, const char* english) {
    ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(id, english));
}

} // namespace

const std::vector<std::string>& SwapCharacterSelect::defaultUnlockSongIds() {
    static const std::vector<std::string> ids{"tutorial", "warmup"};
    return ids;
}

bool SwapCharacterSelect::IsUnlocked() const {
    return song.IsSwapCharacterUnlocked(defaultUnlockSongIds());
}

void SwapCharacterSelect::Init(const Song& value) {
    // The card keeps its own song, which the ad callback still needs after Init has returned.
    song = value;
    isSwapCharacter = false;
    if (char1Image && !value.myCharacterIcon.empty())
        char1Image->sprite = SelectionArt::CharacterIcon(value.myCharacterIcon);
    if (char2Image && !value.opCharacterIcon.empty())
        char2Image->sprite = SelectionArt::CharacterIcon(value.opCharacterIcon);
    // Done after the sprites are set, because the height follows from the picture's aspect.
    UiUtils::SetImageHeightByAspect(char1Image.Get());
    UiUtils::SetImageHeightByAspect(char2Image.Get());
    SelectChar1();
    if (gLockChar2) gLockChar2->SetActive(!IsUnlocked());
}

void SwapCharacterSelect::SelectChar1() {
    if (gSelect1) gSelect1->SetActive(true);
    if (gSelect2) gSelect2->SetActive(false);
    isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
    if (IsUnlocked()) {
        isSwapCharacter = true;
        if (gSelect1) gSelect1->SetActive(false);
        if (gSelect2) gSelect2->SetActive(true);
        return;
    }
    // While locked, side 1 stays selected until the reward arrives; a skipped or failed ad only
    // shows a message.
    engine::Ref<SwapCharacterSelect> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            // Comes before the check of self, so the loading overlay is ended even if the card was
            // destroyed during the ad.
            if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(0.5f);
            if (!self) return;
            self->song.SetSwapCharacterUnlocked();
            if (self->gLockChar2) self->gLockChar2->SetActive(!self->IsUnlocked());
            // Relies on the unlock recorded above to take the open branch; if the song still
            // counted as locked, this would ask for another ad.
            self->SelectChar2();
            AnalyticsHub::Instance().GameEvents().LogDesignEvent("SwapCharacter:Unlock:" + self->song.id);
        },
        [] { SwapToast("text_3001", "No ads or network is not available, please try again later"); },
        [] { SwapToast("text_3002", "This ad is skipped"); }, false);
}

void SwapCharacterSelect::SwapCharacter() {
    // Tests the current side, which does not change while an ad is pending, so a second tap then
    // tries side 2 again.
    if (isSwapCharacter)
        SelectChar1();
    else
        SelectChar2();
}

} // namespace game
