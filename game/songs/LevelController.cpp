/*
 * Decides which song, week and mode are played and which scene plays them. Awake builds the lists,
 * StartGame picks a song by id, and NextSong, PreviousSong, ReplaySong and the static level
 * changes then move currentSongId. That index and the Song pointers handed out refer to listSong,
 * so a rebuild of the list makes both stale; PrepareStartGame and OnRemoteConfigLoaded therefore
 * look the song up by id after the rebuild. The static level changes do nothing without a live
 * instance.
 */
#include "game/songs/LevelController.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/config/RemoteSwitch.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/modes/SceneNames.h"

namespace game {

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// After an erase the search resumes at the same position, so back-to-back copies go too:
// "week1(Clone)(Clone)" becomes "week1". The part must not be empty, because an empty text is
// found at every position and the loop would not end.
void RemoveAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// A packaged catalogue; null (the resource system logs why) when it is missing or unreadable.
std::shared_ptr<SongData> LoadPackagedCatalogue(std::string_view path) {
    auto text = engine::res::Resources::Load<engine::res::TextAsset>(path);
    if (!text) return nullptr;
    std::optional<SongData> catalogue = SongData::FromJsonText(text->text());
    if (!catalogue) return nullptr;
    return std::make_shared<SongData>(std::move(*catalogue));
}

// The result scene's name under the result-screen version configured now.
std::string GameResultSceneName() {
    return SceneNames::GameResultSceneFor(GameConfig::GAME_RESULT_VERSION);
}

} // namespace

// --- Creation and configuration ---

LevelController* LevelController::ins() {
    return instance_.Get();
}

void LevelController::Awake() {
    // A later copy returns before the loads below, so it hands over only the catalogues its fields
    // already held.
    if (!EnsureSingleInstance()) {
        if (LevelController* live = Instance()) HandOverTo(*live);
        return;
    }
    instance_ = this;
    // Each catalogue field is replaced only when its packaged text loads and parses; after a
    // failed load it keeps what it had.
    if (auto packaged = LoadPackagedCatalogue("SongDataCharacterTest"))
        songDataCharacterTest = std::move(packaged);
    if (auto packaged = LoadPackagedCatalogue("SongDataAds")) songDataAds = std::move(packaged);
    if (auto packaged = LoadPackagedCatalogue("EventSongData")) eventSongData = std::move(packaged);
    // The order matters: PrepareListSong fills listSong, the week graph is built from those songs,
    // and unlocking the first week needs both the first song and the week it belongs to.
    PrepareListSong();
    BuildWeekRelationships();
    ApplyDefaultDifficulty();
    UnlockFirstWeek();
    ConvertHighScoreOldToNew();
    if (RemoteConfig* config = RemoteConfig::ins.Get()) {
        // The configuration outlives this controller only in tests; the Ref keeps a late load safe.
        engine::Ref<LevelController> self(this);
        config->onRemoteConfigLoad.Connect([self] {
            if (LevelController* controller = self.Get()) controller->OnRemoteConfigLoaded();
        });
    }
}

// The newer copy's event catalogue wins, while the main and ads catalogues only fill gaps, so a
// main catalogue the instance already took from the cloud is not replaced by the one placed in a
// scene.
void LevelController::HandOverTo(LevelController& instance) {
    if (eventSongData) instance.eventSongData = eventSongData;
    if (!instance.songData) instance.songData = songData;
    if (!instance.songDataAds) instance.songDataAds = songDataAds;
}

void LevelController::OnRemoteConfigLoaded() {
    // Live values can arrive after a song was started (a first launch that goes straight into a
    // song): that song stays current and keeps the difficulty it was started with.
    const Song* current = gameStarted_ ? GetCurrentSong() : nullptr;
    // The id is copied before PrepareListSong because `current` points into listSong, which the
    // rebuild replaces. A song that moves from index 4 to index 7 is found again by its id; if it
    // is gone, no index is assigned here.
    const std::string currentId = current ? current->id : std::string();
    PrepareListSong();
    if (!currentId.empty())
        if (const int index = IndexOfSongId(currentId); index >= 0) currentSongId = index;
    if (!gameStarted_) ApplyDefaultDifficulty();
}

void LevelController::ApplyDefaultDifficulty() {
    const int configured = GameConfig::DEFAULT_GAME_DIFFICULTY;
    // The range is tested on the plain number, since the cast further down would accept a value
    // that names no difficulty.
    if (configured < static_cast<int>(GameDifficulty::easy) ||
        configured > static_cast<int>(GameDifficulty::hell)) {
        ENGINE_LOG_WARN("default difficulty {} is not a difficulty; playing normal", configured);
        gameDifficultMode = GameDifficulty::normal;
        return;
    }
    gameDifficultMode = static_cast<GameDifficulty>(configured);
}

void LevelController::ClearAllCachedSongAssets() {
    if (songData) songData->DeleteAllDownloadedAssets();
    if (songDataAds) songDataAds->DeleteAllDownloadedAssets();
}

// --- Starting a game and the scene of a mode ---

void LevelController::StartGame(GameMode mode, std::string levelId, bool isTryWeek_) {
    ClearCustomAudio();
    RemoveAll(levelId, CLONE_SUFFIX);
    PrepareStartGame(mode, levelId, isTryWeek_);
    // The totals are reset here and not in PrepareStartGame, so a caller that uses
    // PrepareStartGame alone keeps its running and week scores.
    currentScore = 0;
    weekScore = 0;
    weekScoreWeek = -1;
}

void LevelController::PrepareStartGame(GameMode mode, const std::string& levelId, bool isTryWeek_) {
    gameStarted_ = true;
    isTryWeek = isTryWeek_;
    numRevival = 0;
    // The mode is switched before the search because a change of mode rebuilds listSong; an index
    // found earlier would belong to the old list.
    SetGameMode(mode);

    std::string id = levelId;
    int found = -1;
    if (mode == GameMode::StoryMode || mode == GameMode::EventMode || mode == GameMode::StoryModeNoteUp) {
        if (id.empty()) {
            std::vector<Song> weekSongs = GetWeekSong(currentWeek);
            if (!weekSongs.empty()) id = weekSongs.front().id;
        }
        isSwapCharacter = false;
        for (std::size_t i = 0; i < listSong.size() && found < 0; ++i) {
            const Song& song = listSong[i];
            // An event match also needs the current week: with currentWeek 2, an entry with the
            // same id in week 1 is passed over. The story modes take the first entry with the id,
            // whatever its week.
            if (song.id == id && (mode != GameMode::EventMode || song.week == currentWeek))
                found = static_cast<int>(i);
        }
    } else {
        found = IndexOfSongId(id);
    }

    if (found < 0) {
        ENGINE_LOG_ERROR("Can not find level id {}", id);
        // Index 0 gives a playable fallback when the list has songs. With an empty list
        // GetCurrentSong still returns null, so callers have to check it.
        found = 0;
    }
    currentSongId = found;
    // Free play takes the week from the chosen song. The other modes leave currentWeek alone; in
    // story and event modes it is an input to the search above.
    if (mode == GameMode::FreePlay)
        if (const Song* song = GetCurrentSong()) currentWeek = song->week;
}

void LevelController::SetGameMode(GameMode mode) {
    // Asking for the mode already set leaves the list as it is, so a changed catalogue has to be
    // brought in through PrepareListSong or UpdateListSong.
    if (mode == gameMode) return;
    gameMode = mode;
    UpdateListSong();
}

std::string LevelController::GetSceneGameName() {
    LevelController* controller = ins();
    if (!controller) {
        ENGINE_LOG_ERROR("no level controller to name the game scene; using {}", SceneNames::SCENE_GAME);
        return SceneNames::SCENE_GAME;
    }
    const GameModeInfo* row = GameModeTable::Find(controller->gameMode);
    // A mode played in challenge style gets its scene from gameModeChallenge and not from its own
    // table row, so that field must be set before the scene is asked for.
    if (row && row->playsChallengeStyle) return GetSceneGameChallengeName();
    return GameModeTable::GameSceneOf(controller->gameMode);
}

std::string LevelController::GetSceneGameChallengeName() {
    LevelController* controller = ins();
    const GameMode style = controller ? controller->gameModeChallenge : GameMode::FreePlay;
    if (const GameModeInfo* row = GameModeTable::Find(style); row && !row->challengeScene.IsNone())
        return row->challengeScene.Name();
    // A style without a challenge scene is played by the plain challenge rules.
    ENGINE_LOG_WARN("no challenge scene for style {}; using {}", GameModeName(style),
                    SceneNames::SCENE_GAME_CHALLENGE);
    return SceneNames::SCENE_GAME_CHALLENGE;
}

std::string LevelController::GetDifficultyText(GameDifficulty difficulty) {
    return std::string(DifficultyText(difficulty));
}

std::string LevelController::gameDifficultyText() const {
    return GetDifficultyText(gameDifficultMode);
}

// --- Current song ---

const Song* LevelController::GetCurrentSong() const {
    // The range is tested on each read because currentSongId is public, and ChangeLevel and
    // NextLevel store an index without comparing it with the list size.
    if (currentSongId < 0 || static_cast<std::size_t>(currentSongId) >= listSong.size()) return nullptr;
    return &listSong[static_cast<std::size_t>(currentSongId)];
}

int LevelController::IndexOfSongId(std::string_view id) const {
    for (std::size_t i = 0; i < listSong.size(); ++i)
        if (listSong[i].id == id) return static_cast<int>(i);
    return -1;
}

const Song* LevelController::GetSong(std::string_view id) const {
    const int index = IndexOfSongId(id);
    return index < 0 ? nullptr : &listSong[static_cast<std::size_t>(index)];
}

const Song* LevelController::GetSongByIndex(int i) const {
    if (i < 0 || listSong.empty()) return nullptr;
    // Indexes past the end wrap around: with 5 songs, 7 gives the song at index 2.
    return &listSong[static_cast<std::size_t>(i) % listSong.size()];
}

int LevelController::GetCurrentSongIndex(std::string_view id) const {
    // An exact id first: "week1" must not resolve to "week10" just because that song comes first.
    if (const int exact = IndexOfSongId(id); exact >= 0) return exact;
    for (std::size_t i = 0; i < listSong.size(); ++i)
        if (listSong[i].id.find(id) != std::string::npos) return static_cast<int>(i);
    return -1;
}

const Song* LevelController::GetNextSong() const {
    // The sum is made in a wider type so that adding 1 to the largest int cannot overflow.
    const long long next = static_cast<long long>(currentSongId) + 1;
    if (next < 0 || next >= static_cast<long long>(listSong.size())) return nullptr;
    return &listSong[static_cast<std::size_t>(next)];
}

// Only picks a song: currentSongId stays where it is, so the caller has to make the song current
// itself.
const Song* LevelController::SetRandomSong() const {
    if (listSong.empty()) return nullptr;
    const int pick = engine::Random::Global().Range(0, static_cast<int>(listSong.size()));
    return &listSong[static_cast<std::size_t>(pick)];
}

void LevelController::ChangeLevel(int index) {
    LevelController* controller = ins();
    if (!controller) return;
    controller->currentSongId = index;
    if (reloadRunningGame) reloadRunningGame();
}

void LevelController::ChangeLevelId(const std::string& id) {
    LevelController* controller = ins();
    if (!controller) return;
    const int index = controller->IndexOfSongId(id);
    // An unknown id returns before the reload, so the index goes to 0 while the running game keeps
    // its scene.
    if (index < 0) {
        controller->currentSongId = 0;
        ENGINE_LOG_ERROR("Can not find level id {}", id);
        return;
    }
    controller->currentSongId = index;
    if (reloadRunningGame) reloadRunningGame();
}

void LevelController::ChangeWeek(int week) {
    LevelController* controller = ins();
    if (!controller) return;
    std::vector<Song> songs = controller->GetWeekSong(week);
    ChangeLevelId(songs.empty() ? std::string() : songs.front().id);
}

void LevelController::NextLevel() {
    LevelController* controller = ins();
    if (!controller) return;
    ++controller->currentSongId;
    if (reloadRunningGame) reloadRunningGame();
}

// The revive count is reset even when null is returned. currentWeek is not touched, also when the
// step back crosses into another week.
const Song* LevelController::PreviousSong() {
    numRevival = 0;
    if (currentSongId < 1) return nullptr;
    --currentSongId;
    return GetCurrentSong();
}

const Song* LevelController::NextSong() {
    ClearCustomAudio();
    const Song* next = nullptr;
    // The index moves before the mode rules below are applied, so a null returned for a finished
    // trial or a week past the maximum can leave currentSongId on the following song.
    if (static_cast<long long>(currentSongId) < static_cast<long long>(listSong.size()) - 1) {
        ++currentSongId;
        next = GetCurrentSong();
    }
    numRevival = 0;
    const int maxWeek = GameConfig::MAX_WEEK_IN_GAME;

    // Reads the song through currentSongId again instead of using `next`, because
    // CheckAndUnlockNextWeek may have moved the index to the first song of an unlocked week.
    auto currentAndItsWeek = [this]() {
        const Song* song = GetCurrentSong();
        if (song) currentWeek = song->week;
        return song;
    };

    if (IsStoryMode()) {
        // With currentWeek 2 and a next song in week 3, normal play unlocks what follows week 2
        // and goes on; a trial unlocks nothing and ends with null on the line after. `next` points
        // into listSong and is read again below, so the unlock must not rebuild that list.
        if (!isTryWeek && (!next || next->week != currentWeek)) CheckAndUnlockNextWeek(currentWeek);
        if (isTryWeek && (!next || next->week > currentWeek)) return nullptr;
        if (!isTryWeek && !next) return currentAndItsWeek();
        // `next` cannot be null here: the two checks above have returned for a missing song, one
        // for trials and one for normal play.
        if (next->week > maxWeek) return nullptr;
        return currentAndItsWeek();
    }
    if (gameMode == GameMode::EventMode) {
        // The event screen reads the cleared week's successor back as its current week.
        if (!isTryWeek && (!next || next->week != currentWeek)) SetCurrentWeekUnlock(currentWeek + 1);
        // An event stops at the end of its week. From week 2 with the next song in week 3, the
        // stored week becomes 3 and null is returned, so week 3 does not follow on by itself.
        if (!next || next->week > currentWeek || next->week > maxWeek) return nullptr;
        return currentAndItsWeek();
    }
    // At the end of the list the index has not moved, so the last song is returned again and not
    // null.
    if (next && next->week > maxWeek) return nullptr;
    return currentAndItsWeek();
}

void LevelController::ClearCustomAudio() {
    if (!customAudioClip) return;
    ENGINE_LOG_INFO("[LevelController] the player's audio {} is no longer the music",
                    customAudioClip->Name());
    customAudioClip.reset();
}

const Song* LevelController::ReplaySong() {
    currentScore = 0;
    weekScore = 0;
    weekScoreWeek = -1;
    numRevival = 0;
    if (!IsStoryMode()) return GetCurrentSong();
    // The first list entry of currentWeek restarts the week. When the week has no songs the result
    // is null and currentSongId keeps its value, though the scores are already reset.
    for (std::size_t i = 0; i < listSong.size(); ++i) {
        if (listSong[i].week == currentWeek) {
            currentSongId = static_cast<int>(i);
            return &listSong[i];
        }
    }
    return nullptr;
}

void LevelController::ResetCustomSong() {
    isBotPlay = false;
    startTimeCustom = 0;
    endTimeCustom = 0;
    isCustomSong = false;
}

std::string LevelController::GetSongIdKey(const std::string& key) const {
    const GameModeInfo* row = GameModeTable::Find(gameMode);
    return row && row->songKeysUseKeyForm ? row->keyForm.Apply(key) : key;
}

// --- Events and mode predicates ---

void LevelController::EnterEventMode() {
    // The mode is set directly and not through SetGameMode, so the list is rebuilt even when the
    // event mode was already on. eventId is filled before the stored week is read, because it
    // prefixes the per-event preference keys.
    gameMode = GameMode::EventMode;
    UpdateListSong();
    eventId = eventSongData ? eventSongData->eventData.eventId : std::string();
    currentWeek = GetCurrentWeekUnlock();
}

void LevelController::QuitEventMode() {
    gameMode = GameMode::StoryMode;
    eventId.clear();
    UpdateListSong();
    currentWeek = 0;
}

bool LevelController::IsDefaultEventID() const {
    return eventId.empty() || eventId == "note-up";
}

bool LevelController::IsStoryMode() const {
    return gameMode == GameMode::StoryMode || gameMode == GameMode::StoryModeNoteUp;
}

bool LevelController::CanCustomMusicSong() const {
    return gameMode != GameMode::StoryMode && gameMode != GameMode::Challenge &&
           gameMode != GameMode::StoryModeNoteUp;
}

bool LevelController::IsIgnoreHealthChangeFromTool() const {
    switch (gameMode) {
    case GameMode::TilesHopFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::CharacterTest:
    case GameMode::TwoRallek:
    case GameMode::Food:
    case GameMode::CharacterTestV2:
        return true;
    case GameMode::Challenge: {
        // The style is compared by its number in GameMode, so reordering that enum changes the
        // answer: 6 and 9 give true, 7 and 8 give false.
        const int style = static_cast<int>(gameModeChallenge);
        return (style >= 4 && style <= 6) || style == 9 || style == 10;
    }
    default:
        return false;
    }
}

bool LevelController::CanShowRecommendAdjustLatencyAudioDialog() const {
    return gameMode != GameMode::Food && gameMode != GameMode::FreePlayLandscape &&
           gameMode != GameMode::FreePlayNoteUpLandscape;
}

bool LevelController::CanShowListSongRecommend() const {
    return gameMode == GameMode::FreePlay || gameMode == GameMode::FreePlayShottingGame ||
           gameMode == GameMode::FreePlayNoteUp || gameMode == GameMode::FreePlayLandscape;
}

bool LevelController::HasGhostTappingItem() const {
    auto noGhostTap = [](GameMode mode) {
        return mode == GameMode::TilesHopFreePlay || mode == GameMode::FreePlayShottingGame;
    };
    if (noGhostTap(gameMode)) return false;
    // The challenge style counts only in Challenge mode, since gameModeChallenge can still hold an
    // earlier choice while another mode is played.
    return !(gameMode == GameMode::Challenge && noGhostTap(gameModeChallenge));
}

bool LevelController::HasLuckyStarBoostItem() const {
    const int on =
        RemoteConfig::GetRemoteInt(TextUtil::GetEnumDescription(RemoteSwitch::LUCKY_STAR_BOOST_ITEM), 1);
    // Only gameMode is tested, so unlike ghost tapping the boost stays available in a challenge
    // whose style is the tile hop.
    return on >= 1 && gameMode != GameMode::TilesHopFreePlay;
}

bool LevelController::CanUnlockSong() const {
    return !isTryWeek && IsStoryMode() && GameConfig::CAN_UNLOCK_SONG_BY_STARS > 0;
}

bool LevelController::CanUpdateNeedSongInScene(std::string_view sceneName) const {
    // The flag is only read here and stays set until other code clears it. The result scene's name
    // is worked out on each call, so it follows the configured version.
    return needUpdateListSong && sceneName != SceneNames::SCENE_GAME &&
           sceneName != SceneNames::SCENE_GAME_NOTE_UP && sceneName != GameResultSceneName();
}

} // namespace game
