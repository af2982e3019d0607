/*
 * Collects the player's choices for one song and hands them to the level controller when play
 * starts. Show stores the song and mode, fills the pictures and resets the choices; each select
 * handler then changes a flag with its objects and ends in RefreshPlayButtons, which picks the
 * plain or the ad button. Play copies the choices over and starts the scene load, while
 * PlayWithAds first records a watched ad that opens the options. Scene loads run detached, so they
 * do not depend on the popup staying alive.
 */
#include "game/selection/songs/SongOptionPopup.h"

#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/SceneController.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/widgets/UiUtils.h"
#include "game/selection/songs/SceneLoadCheck.h"
#include "game/selection/songs/SelectMode.h"
#include "game/selection/songs/SelectionArt.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongAudioFiles.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace game {
namespace {
// Takes the whole text or nothing: spaces at both ends are cut, then from_chars has to stop
// exactly at the end. " 42 " gives 42 and "-5" gives -5, while "12a", "1.5", "+3" and a number too
// large for long long give nullopt.
std::optional<long long> WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Holds the value between 0 and the song length with its fraction cut off, so 200 in a song of
// 180.7 seconds becomes 180. Without a length the bound is 1,000,000,000, which still fits an int.
int Clamp(long long value, float songLength) {
    long long upper = songLength > 0 ? static_cast<long long>(songLength) : 1'000'000'000LL;
    return static_cast<int>(std::clamp(value, 0LL, upper));
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
} // namespace

CustomTimeRange ParseCustomTimeRange(std::string_view startText, std::string_view endText, float songLength) {
    CustomTimeRange range;
    if (auto s = WholeNumber(startText)) range.start = Clamp(*s, songLength);
    if (auto e = WholeNumber(endText)) range.end = Clamp(*e, songLength);
    // Compared after clamping: a start of 190 and an end of 200 in a song of 180 seconds both
    // become 180, so the end falls back to 0. An end of 0 is already unset.
    if (range.end > 0 && range.end <= range.start) range.end = 0;
    return range;
}

void SongOptionPopup::Awake() {
    ins = engine::Ref<SongOptionPopup>(this);
}

void SongOptionPopup::OnDestroy() {
    // Another popup may have registered itself since, and its entry must survive this one's
    // destruction.
    if (ins.Get() == this) ins = {};
}

void SongOptionPopup::Show(const Song& song, GameMode gameMode) {
    // Song and mode are stored first because OnResetAll below ends in RefreshPlayButtons, which
    // looks up the stored option by both.
    optionSong = song;
    optionGameMode = gameMode;
    // Each side's pictures show its character, as wide as laid out and as high as the icon asks.
    const auto showIcon = [](const engine::Ref<engine::GameObject>& side, const std::string& icon) {
        engine::ui::Image* image = side ? side->GetComponent<engine::ui::Image>() : nullptr;
        if (!image) return;
        image->sprite = SelectionArt::CharacterIcon(icon);
        // The height follows from the picture's aspect, so the sprite has to be assigned before
        // this call.
        UiUtils::SetImageHeightByAspect(image);
    };
    showIcon(character1Enable, song.myCharacterIcon);
    showIcon(character1Disable, song.myCharacterIcon);
    showIcon(character2Enable, song.opCharacterIcon);
    showIcon(character2Disable, song.opCharacterIcon);
    if (selectMode) {
        // The selector keeps this callback, so it holds a Ref and tests it instead of capturing a
        // bare pointer to the popup.
        engine::Ref<SongOptionPopup> self(this);
        selectMode->onValueChanged = [self] {
            if (self) self->RefreshPlayButtons();
        };
    }
    OnResetAll();
    // The direction choices appear together or not at all. When they are hidden, the reset above
    // has already left isNoteUp false, so Play uses falling notes.
    const bool rising = ModeCanBePlayed(GameMode::FreePlayNoteUp);
    for (const auto& choice : noteDirectionChoices) SetActive(choice, rising);
    if (!rising) ENGINE_LOG_INFO("song options: rising notes not offered (their game is not in this build)");
    SetActive(container, true);
    ENGINE_LOG_INFO("song options: '{}' in {}", song.id, GameModeName(gameMode));
}

void SongOptionPopup::Hide() {
    SetActive(container, false);
}

// Puts each choice back to what HasCustomOption counts as its default. The difficulty and the time
// boxes are changed without notification, so the buttons are refreshed once, at the end, from the
// complete state.
void SongOptionPopup::OnResetAll() {
    isCharacter2 = false;
    isNoteUp = false;
    isBotPlay = false;
    SetActive(character1Enable, true);
    SetActive(character2Enable, false);
    SetActive(character1Disable, false);
    SetActive(character2Disable, true);
    SetActive(noteUpEnable, false);
    SetActive(noteDownEnable, true);
    SetActive(botPlayEnable, false);
    if (selectMode) selectMode->SetDifficulty(GameDifficulty::normal);
    if (startTime) startTime->SetTextWithoutNotify("");
    if (endTime) endTime->SetTextWithoutNotify("");
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectCharacter1() {
    isCharacter2 = false;
    SetActive(character1Enable, true);
    SetActive(character1Disable, false);
    SetActive(character2Enable, false);
    SetActive(character2Disable, true);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectCharacter2() {
    isCharacter2 = true;
    SetActive(character1Enable, false);
    SetActive(character1Disable, true);
    SetActive(character2Enable, true);
    SetActive(character2Disable, false);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectNoteDown() {
    isNoteUp = false;
    SetActive(noteUpEnable, false);
    SetActive(noteDownEnable, true);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectNoteUp() {
    isNoteUp = true;
    SetActive(noteUpEnable, true);
    SetActive(noteDownEnable, false);
    RefreshPlayButtons();
}

void SongOptionPopup::OnSelectBotPlay() {
    // One button flips this flag, whereas side and note direction have a handler for each value.
    isBotPlay = !isBotPlay;
    SetActive(botPlayEnable, isBotPlay);
    RefreshPlayButtons();
}

// Works on the raw box texts, not on the parsed range, so a box counts as soon as it holds text. A
// selector or box that is not set counts as default.
bool SongOptionPopup::HasCustomOption() const {
    return isCharacter2 || isNoteUp || isBotPlay ||
           (selectMode && selectMode->currentDifficultMode != GameDifficulty::normal) ||
           (startTime && !startTime->text().empty()) || (endTime && !endTime->text().empty());
}

void SongOptionPopup::RefreshPlayButtons() {
    // Open when the stored option is set for this song and mode, or when nothing differs from the
    // defaults. For a song not yet opened, turning bot play on swaps the play button for the ad
    // button, and turning it off swaps them back.
    const bool open = PlayerDataStore::GetSongOption(optionGameMode, optionSong.id) || !HasCustomOption();
    SetActive(buttonPlay, open);
    SetActive(buttonPlayByAds, !open);
    if (guideText)
        guideText->SetText(open ? std::string()
                                : TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(
                                      "Watch an ads to unlock all feature!"));
}

void SongOptionPopup::Play() {
    // The mode played follows the note direction; optionGameMode serves as the key for the stored
    // option and ad count.
    const GameMode mode = isNoteUp ? GameMode::FreePlayNoteUp : GameMode::FreePlay;
    // Checked before anything is written, so a scene that cannot load leaves the level controller
    // and the music as they were.
    if (!SceneCanLoad(GameModeTable::GameSceneOf(mode))) return;
    LevelController* level = LevelController::Instance();
    if (selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
    level->isSwapCharacter = isCharacter2;
    level->isBotPlay = isBotPlay;
    // Three sources are tried in turn, each used when the one before gave zero or less. If all of
    // them fail, the typed times have no song length to be held to.
    float length = songLengthOf ? songLengthOf(optionSong) : 0.0f;
    if (length <= 0) length = static_cast<float>(SongAudioLength(optionSong.GetInstFileName()));
    if (length <= 0) length = optionSong.endTime;
    const CustomTimeRange range =
        ParseCustomTimeRange(startTime ? startTime->text() : "", endTime ? endTime->text() : "", length);
    level->startTimeCustom = range.start;
    level->endTimeCustom = range.end;
    level->isCustomSong = HasCustomOption();
    level->StartGame(mode, optionSong.id, false);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    // The inner lambda captures nothing, so it can run after the popup is gone. It asks for the
    // game scene's name when it runs, after the delay and a possible ad.
    engine::RoutineScheduler::Instance().StartDetached(LoadGameSceneAfterStartCor([] {
        engine::RoutineScheduler::Instance().StartDetached(
            LoadSceneWithProgressCor(LevelController::GetSceneGameName()));
    }));
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("FreePlay:PlaySong:" + optionSong.id);
}

void SongOptionPopup::PlayWithAds() {
    // The ad opens the options for a game that must be able to start.
    if (!SceneCanLoad(GameModeTable::GameSceneOf(isNoteUp ? GameMode::FreePlayNoteUp : GameMode::FreePlay)))
        return;
    // The popup can be destroyed while the ad is up; the reward callback then finds self empty and
    // records nothing.
    engine::Ref<SongOptionPopup> self(this);
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (!self) return;
            const std::string id = self->optionSong.id;
            PlayerDataStore::SetAdsSongWatchCount(
                self->optionGameMode, id,
                PlayerDataStore::GetAdsSongWatchCount(self->optionGameMode, id) + 1);
            // Stored before Play, so the options are already open for this song and mode even if
            // Play returns early.
            PlayerDataStore::SetSongOption(self->optionGameMode, id, 1);
            self->Play();
            AnalyticsHub::Instance().GameEvents().LogDesignEvent("FreePlay:WatchAds:" + id);
        },
        [] {
            ENGINE_LOG_INFO("No ads avaiable now");
            SceneLoading::Instance()->EndLoading();
            ShowTranslatedToast("text_3001", "No ads or network is not available, please try again later");
        },
        [] {
            SceneLoading::Instance()->EndLoading();
            ShowTranslatedToast("text_3002", "This ad is skipped");
        },
        true);
}

void SongOptionPopup::OpenStoryMode() {
    SceneLoading::Instance()->StartLoading();
    // The week and the sub-scene name are stored before the load starts, so they are in place when
    // the mode-select scene comes up.
    LevelController::Instance()->currentWeek = optionSong.week;
    prefs::Prefs().SetString(SceneNames::SCENE_MODE_SELECT() + "subScene", "StoryMode");
    engine::RoutineScheduler::Instance().StartDetached(
        LoadSceneWithProgressCor(SceneNames::SCENE_MODE_SELECT()));
}

} // namespace game
