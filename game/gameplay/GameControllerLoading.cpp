// GameController: the game loading sequence
//   Sequence     LoadGameCor, OnMapDataLoaded, OnLevelLoaded, OnMapDownloadFailed
//   Steps        ReadCustomStageChoice, LoadSongStage, SwapInCustomStage, PlaceStage, HideStageCharacters,
//                ChooseSongToPlay, LoadCharacterSkinsCor, SetUpSongClock, ApplySkinsCor, ConnectHealthBar,
//                PrepareStageForPlay, FinishLoading
//   Characters   LoadHeroSkinCor, LoadPartnerCor, LoadOpponentSkinCor, ApplyCharacterSwap
//   Skins        LoadCustomCharacterHealthBar, ApplyCustomTimeBar (the chosen skins: GameControllerSkins.cpp)
//   Chart        ComputeNoteSortingOffsets
//   Stage media  PreloadStageVideosCor
//   Camera       FitCameraToStage

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/analytics/GameLog.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameDifficulty.h"
#include "game/core/settings/SettingController.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/AllModLoader.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HealthBar.h"
#include "game/gameplay/MusicTimeBar.h"
#include "game/gameplay/TestStageHook.h"
#include "game/online/StageVideoPlayer.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/presentation/GameUI.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/presentation/voice/PianoSoundController.h"
#include "game/songs/CharacterType.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapPreload.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Both keys hold a choice for one load: the entry is deleted once SwapInCustomStage or
// ChooseSongToPlay has acted on it. The default ids double as "nothing chosen", so a stored value
// equal to one behaves like a missing key.
constexpr std::string_view MAP_IN_USE_KEY = "MAP-InUseCharacter";
constexpr std::string_view SONG_IN_USE_KEY = "SONG-InUseCharacter";
constexpr std::string_view DEFAULT_MAP = "default-map";
constexpr std::string_view DEFAULT_SONG = "default-song";

engine::store::PreferenceStore& Prefs() {
    return engine::store::PreferenceStore::Default();
}

// The stage template of a song: its id with the difficulty's text, else (away from normal) the id
// alone. Stages come from the packaged resources or the data folder; none when neither has it.
std::shared_ptr<engine::res::Template> GetMapTemplate(const Song& song, GameDifficulty difficulty) {
    if (difficulty == GameDifficulty::normal) return MapData::LoadTemplate(song.id);
    // Most songs share one stage across difficulties: the id alone is the usual case, not a fault.
    const std::string own = song.id + std::string(DifficultyText(difficulty));
    // A template that is listed but fails to load falls through to the plain id as well, so a
    // broken difficulty stage still leaves the song its common one.
    if (MapData::HasTemplate(own))
        if (auto templ = MapData::LoadTemplate(own)) return templ;
    return MapData::LoadTemplate(song.id);
}

// Feeds log lines only; without a level controller it reads 0 rather than failing.
float SinceLoadStart() {
    LevelController* level = LevelController::ins();
    return level ? static_cast<float>(engine::Time::realtimeSinceStartup()) - level->timeStartLoadGame : 0.0f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Sequence

engine::Routine GameController::LoadGameCor(Song song) {
    // Stays false on every early exit of the sequence; only the last line of FinishLoading sets it
    // to true.
    isLoadDone = false;
    // Read once: the stage and the song follow the same switch.
    const int customSwitch = GameConfig::CUSTOM_MAP_OR_SONG_ENABLE;
    ReadCustomStageChoice(customSwitch);
    const GameDifficulty difficulty = LevelController::Instance()->gameDifficultMode;
    // Holds the song's own stage while a custom one stands in for it, and stays empty when there
    // was no swap. The character coroutines receive it, so it has to live until they are done.
    engine::Ref<MapData> replacedStage;
    // The map's bundle may have gone with the scene that opened it: make it current again.
    if (!song.isIncludeInBuild)
        co_await AssetDeliveryDownload::Instance()->CheckAndDownloadMap(song, false, false);
    if (engine::GameObject* root = background.Get()) {
        // LoadSongStage has already reported the failure and gone home when it returns false, so
        // this exit must not report it again.
        if (!LoadSongStage(song, difficulty)) co_return;
        // Order matters: the swap needs the mapData that LoadSongStage sets, and PlaceStage puts
        // whichever stage mapData names by then under the background.
        replacedStage = SwapInCustomStage(difficulty);
        PlaceStage(*root);
    }
    // Without a background the block above is skipped, so this also catches a scene in which no
    // stage was ever loaded.
    if (!mapData) {
        OnMapDownloadFailed(song);
        co_return;
    }
    ConnectStageEvents();
    HideStageCharacters();
    StartIntroAnimations();
    if (!introAnimations || introAnimations->empty()) StartIntroAfterLoad();
    if (engine::GameObject* holder = mapData->allModLoader.Get()) {
        // A stage that changes during the song shows its first stage once that is loaded.
        engine::Ref<AllModLoader> loader(holder->GetComponent<AllModLoader>());
        if (loader) {
            // The lambda owns its copy of the reference and also ends the wait when the loader is
            // destroyed; otherwise the sequence would hang on a stage that is gone.
            co_await engine::Until([loader] { return !loader || loader->isLoadMapDone; });
            // Frames pass during each wait and the stage can be destroyed in them, so mapData is
            // tested again after each one before it is used.
            if (!mapData) co_return;
            if (loader) loader->SetCurrentMap();
        }
    }
    const Song songToPlay = ChooseSongToPlay(song, difficulty, customSwitch);

    co_await LoadCharacterSkinsCor(replacedStage);
    if (!mapData) co_return;
    // Has to precede PrepareStageForPlay: resetSpeed there asks GetStartSpeed, which reads the
    // speed offset from the chart loaded here.
    SetUpSongClock(songToPlay, difficulty);
    if (MapData* replaced = replacedStage.Get()) engine::Destroy(replaced->gameObject());
    // Done before ConnectHealthBar, which reads both singers from the stage, so the bar is
    // coloured for the singers as they stand after the swap.
    ApplyCharacterSwap(song);

    co_await ApplySkinsCor();
    if (!mapData) co_return;
    ConnectHealthBar();
    PrepareStageForPlay();
    FinishLoading(difficulty);
}

void GameController::ReadCustomStageChoice(int customSwitch) {
    customMapId = customSwitch == GameConfig::CUSTOM_MAP_AND_SONG_ENABLE ||
                          customSwitch == GameConfig::CUSTOM_MAP_ENABLE
                      ? Prefs().GetString(MAP_IN_USE_KEY, DEFAULT_MAP)
                      : std::string(DEFAULT_MAP);
}

// Tries the test stage first, then the preload, then the song's template. On success mapData is
// set; on failure the player has already been sent home and the caller must stop.
bool GameController::LoadSongStage(const Song& song, GameDifficulty difficulty) {
    engine::GameObject* stageObject = nullptr;
    engine::GameObject* preloaded = MapPreload::mapPreload.Get();
    // The preload must be the song's own stage: an id that merely ends with the song's id
    // ("remix-tutorial" for "tutorial") belongs to another song.
    if (MapData* test = TestStageHook::Stage().Get()) {
        engine::GameObject* testObject = test->gameObject();
        // A test stage that has a parent is used as it stands; a parentless one is copied and the
        // original left alone.
        stageObject = testObject->transform()->parent() ? testObject : engine::Instantiate(testObject);
        stageObject->SetActive(true);
        ENGINE_LOG_INFO("test stage {} in place of {}'s own", testObject->name, song.id);
    } else if (preloaded && MapPreload::mapPreloadId == song.id && difficulty == GameDifficulty::normal) {
        // The preload counts only at normal difficulty, because at any other GetMapTemplate may
        // find a separate stage under the longer id. It is copied, as FinishLoading later drops
        // the reference to the preload itself.
        stageObject = engine::Instantiate(preloaded);
    } else {
        // Stages are packaged or already in the data folder: there is nothing to download, and
        // no downloaded bundle can carry a start animation.
        GameLog::Log("Load time CheckAndDownloadMap in game : " + std::to_string(SinceLoadStart()));
        auto templ = GetMapTemplate(song, difficulty);
        stageObject = templ ? templ->Instantiate() : nullptr;
    }
    MapData* stage = stageObject ? stageObject->GetComponent<MapData>() : nullptr;
    if (!stage) {
        // An object without MapData cannot serve as a stage; it is destroyed so that the failed
        // load leaves nothing in the scene.
        if (stageObject) engine::Destroy(stageObject);
        OnMapDownloadFailed(song);
        return false;
    }
    mapData = stage;
    OnMapDataLoaded(stage);
    // The listener sees the song's own stage, before any custom stage replaces it and before it is
    // placed under the background.
    if (onStageLoaded) onStageLoaded(*this, *stage);
    return true;
}

// Needs a loaded stage in mapData, which it uses without a test. Returns the stage it took out of
// play, deactivated but not destroyed, or an empty reference when the song keeps its own.
engine::Ref<MapData> GameController::SwapInCustomStage(GameDifficulty difficulty) {
    MapData* stage = mapData.Get();
    // This exit leaves the stored key in place, so a choice made before a stage that allows no
    // change waits for a later load.
    if (customMapId.empty() || customMapId == DEFAULT_MAP || !stage->isAllowChangeCharacter) return {};
    engine::Ref<MapData> replacedStage;
    // The chosen stage's song may have left the catalogue: the song's own stage stays then.
    const Song* custom = LevelController::Instance()->GetSong(customMapId);
    auto customTempl = custom ? GetMapTemplate(*custom, difficulty) : nullptr;
    engine::GameObject* customObject = customTempl ? customTempl->Instantiate() : nullptr;
    MapData* customStage = customObject ? customObject->GetComponent<MapData>() : nullptr;
    if (customStage) {
        replacedStage = stage;
        stage->gameObject()->SetActive(false);
        // The custom stage supplies only the scene and its singers. Audio, voice and chart are
        // carried over from the song's stage, else the notes and music of the custom stage's own
        // song would play.
        customStage->musicInst = stage->musicInst;
        customStage->musicVoice = stage->musicVoice;
        customStage->noteDatas = stage->noteDatas;
        customStage->voiceData = stage->voiceData;
        customStage->noteMappingData = stage->noteMappingData;
        customStage->noteMappingDataPath = stage->noteMappingDataPath;
        mapData = customStage;
        isUseCustomMap = true;
    } else {
        if (customObject) engine::Destroy(customObject);
        ENGINE_LOG_WARN("[GameController] custom stage '{}' is not available", customMapId);
        ShowToast(TextTranslator::Instance()->GetCurrentLanguageText("text_3006", "Download failed"));
    }
    // Deleted after a failure too, so an unavailable stage does not bring up the same message on
    // the next load.
    Prefs().DeleteKey(MAP_IN_USE_KEY);
    return replacedStage;
}

void GameController::PlaceStage(engine::GameObject& root) {
    MapData* placed = mapData.Get();
    engine::Transform* t = placed->transform();
    t->SetParent(root.transform(), false);
    placed->gameObject()->SetActive(true);
    // Only fills a gap: a stage with its own bonus effect keeps it. Position and scale are read
    // below, after SetParent, because the new parent can change the effect's world position.
    if (!placed->textScoreBonusEffect && defaultTextScoreBonusEffect)
        placed->textScoreBonusEffect = defaultTextScoreBonusEffect->gameObject();
    if (engine::GameObject* effect = placed->textScoreBonusEffect.Get()) {
        scoreTextPosition = effect->transform()->position();
        scoreTextScale = effect->transform()->localScale();
    }
    GameLog::Log("Load time mapdata : " + std::to_string(SinceLoadStart()));
}

// Called before the waits for the stage loader and the skins, so the stage's original singers are
// not on view meanwhile. A role the stage lacks is skipped.
void GameController::HideStageCharacters() {
    for (Singer* c : {mapData->myPlayer.Get(), mapData->opPlayer.Get(), mapData->partnerPlayer.Get()})
        if (c) c->gameObject()->SetActive(false);
}

// Returns the song whose data the clock is set up with. Unlike SwapInCustomStage it keeps the
// current stage and overwrites the audio and chart in it. An id that is not in the song list, or a
// song without a stage, falls back to the song passed in.
Song GameController::ChooseSongToPlay(const Song& song, GameDifficulty difficulty, int customSwitch) {
    LevelController* level = LevelController::Instance();
    Song songToPlay = song;
    const std::string customSongId = (customSwitch == GameConfig::CUSTOM_MAP_AND_SONG_ENABLE ||
                                      customSwitch == GameConfig::CUSTOM_SONG_ENABLE) &&
                                             level->CanCustomMusicSong()
                                         ? Prefs().GetString(SONG_IN_USE_KEY, DEFAULT_SONG)
                                         : std::string(DEFAULT_SONG);
    // Also taken when the switch or CanCustomMusicSong rules a custom song out; the stored key
    // then stays for a later load.
    if (customSongId == DEFAULT_SONG) return songToPlay;
    if (const Song* custom = level->GetSong(customSongId)) {
        songToPlay = *custom;
        auto templ = GetMapTemplate(*custom, difficulty);
        // Looking at the template first shows whether there is a stage at all, without creating a
        // copy for nothing.
        MapData* source = templ ? templ->GetComponent<MapData>() : nullptr;
        if (source) {
            // The template's own copy was never woken: its clips are resolved in a live copy.
            engine::GameObject* copy = templ->Instantiate();
            MapData* live = copy ? copy->GetComponent<MapData>() : nullptr;
            if (live) {
                mapData->musicInst = live->musicInst;
                mapData->musicVoice = live->musicVoice;
                mapData->noteMappingData = live->noteMappingData;
                mapData->noteDatas = live->noteDatas;
                mapData->voiceData = live->voiceData;
            }
            if (copy) engine::Destroy(copy);
        } else {
            // Without the custom song's stage, its chart and audio cannot be played here.
            ENGINE_LOG_WARN("[GameController] custom song '{}' has no stage; playing '{}'", customSongId,
                            song.id);
            songToPlay = song;
        }
    } else {
        ENGINE_LOG_WARN("[GameController] custom song '{}' is not in the song list", customSongId);
    }
    Prefs().DeleteKey(SONG_IN_USE_KEY);
    return songToPlay;
}

// The three run one after another, each finished before the next starts, and all get the replaced
// stage.
engine::Routine GameController::LoadCharacterSkinsCor(engine::Ref<MapData> replacedStage) {
    co_await LoadHeroSkinCor(replacedStage);
    co_await LoadPartnerCor(replacedStage);
    co_await LoadOpponentSkinCor(replacedStage);
    GameLog::Log("Load time character : " + std::to_string(SinceLoadStart()));
}

// Without a music controller it returns early and focusInterval keeps its old value. Otherwise the
// interval is beats x 60 / bpm: 8 beats at 120 bpm would be 4 s. With no usable tempo it is
// infinity, which the elapsed time in Update can never exceed, so the focus does not switch by
// itself.
void GameController::SetUpSongClock(const Song& songToPlay, GameDifficulty difficulty) {
    MusicController* music = musicController.Get();
    if (!music) {
        ENGINE_LOG_ERROR("[GameController] the scene has no music controller");
        return;
    }
    LevelController* level = LevelController::Instance();
    MusicSongContext context;
    context.startTimeCustom = level->startTimeCustom;
    context.endTimeCustom = level->endTimeCustom;
    context.customAudioClip = level->customAudioClip;
    context.difficulty = difficulty;
    context.noteDelayMs = noteTimeDelay;
    context.isSwapCharacter = level->isSwapCharacter;
    context.characterTest =
        level->gameMode == GameMode::CharacterTest || level->gameMode == GameMode::CharacterTestV2;
    context.combineNotes = SettingController::IsCombineNote();
    music->Init(songToPlay, this, context);
    // Loads the controller's currentSong rather than songToPlay, so Init has to come first. The
    // chart is tested afterwards because loading may leave none.
    music->LoadMusic(music->currentSong);
    if (music->levelData) ComputeNoteSortingOffsets(*music->levelData);
    // A chart without a usable tempo has no beats to switch the focus on.
    focusInterval = music->bpm > 0 ? static_cast<float>(GameConfig::FOCUS_SWITCH_BEATS) * 60.0f /
                                         static_cast<float>(music->bpm)
                                   : std::numeric_limits<float>::infinity();
    GameLog::Log(" time change focus num " + std::to_string(GameConfig::FOCUS_SWITCH_BEATS) + " + bpm " +
                 std::to_string(music->bpm) + " ");
    // The shortest voice note is 20 / bpm seconds, a third of a beat: at 120 bpm a beat lasts 0.5
    // s and the note about 0.167 s.
    if (MapData* stage = mapData.Get(); stage && stage->HasVoicePlayer()) {
        PianoSoundController* voices = PianoSoundController::Instance();
        voices->Init();
        // Without a usable tempo the shortest note keeps the length the last song gave it.
        if (music->bpm > 0) voices->minLength = 20.0f / static_cast<float>(music->bpm);
    }
}

engine::Routine GameController::ApplySkinsCor() {
    co_await ApplyNoteSkinCor();
    co_await LoadCustomTouchEffectCor();
    // The two waits above may have outlived the stage, hence the test before it is dereferenced.
    if (mapData) AddTick(*mapData);
    co_await LoadCustomHealthBarCor(mapData);
    co_await LoadCustomComboTextCor(mapData);
}

void GameController::ConnectHealthBar() {
    LoadCustomCharacterHealthBar(mapData->myPlayer.Get(), mapData->opPlayer.Get());
    HealthBar* bar = healthBar.Get();
    if (!bar) return;
    // The connection belongs to the bar it was made on, which need not be the current one, so
    // dieSource_ remembers that bar. Without the disconnect, repeated setup on one bar would call
    // PreGameOver several times for one death.
    if (HealthBar* old = dieSource_.Get()) old->onDie.Disconnect(dieConnection_);
    // The bar may outlive the controller; the handler therefore holds a reference it can test
    // instead of a bare this.
    engine::Ref<GameController> self(this);
    dieConnection_ = bar->onDie.Connect([self] {
        if (self) self->PreGameOver();
    });
    dieSource_ = bar;
}

void GameController::PrepareStageForPlay() {
    ApplyCustomTimeBar();
    // Started but not awaited: the loading screen can close while videos are still being prepared.
    StartCoroutine(PreloadStageVideosCor());
    FitCameraToStage();
    // Must run before resetSpeed, which divides this distance by the speed to get the travel time:
    // 12 units at speed 8 take 1.5 s. With a stale distance the notes would miss the line on their
    // beat.
    MeasureMoveDistance();
    resetSpeed();
    InitBoxPools();
}

void GameController::FinishLoading(GameDifficulty difficulty) {
    // Safe to drop only now that the stage has been instantiated. The id is cleared with it so
    // that the pair never disagrees.
    MapPreload::mapPreload.Reset();
    MapPreload::mapPreloadId.clear();
    ApplyDifficultyConfig(static_cast<int>(difficulty));
    if (HealthBar* bar = healthBar.Get()) bar->Reset(mapData.Get(), maxHealth);
    RefreshScoreInfo();
    ShowCharacterSkills();
    OnLevelLoaded();
    // Moved out of the stage to sit beside the background, so the shifts FollowFocusObject gives
    // the background do not carry it along.
    if (engine::GameObject* gameOverAnimation = mapData->animCustomGameOver.Get())
        if (engine::GameObject* root = background.Get())
            gameOverAnimation->transform()->SetParent(root->transform()->parent(), true);
    GameLog::Log("Load time all level : " + std::to_string(SinceLoadStart()));
    SceneLoading::Instance()->EndLoading();
    // Set last, so code that waits for it finds the level set up and the loading screen told to
    // end.
    isLoadDone = true;
}

// Does nothing here. LoadSongStage calls it before the custom swap, so the stage passed in is not
// necessarily the one that will be played.
void GameController::OnMapDataLoaded(MapData* /*stage*/) {}

// Called while the loading screen is still up and isLoadDone is still false.
void GameController::OnLevelLoaded() {}

// Does not stop the loading coroutine by itself: whoever calls it has to return afterwards.
void GameController::OnMapDownloadFailed(const Song& song) {
    GoToHome();
    AnalyticsHub::Instance().GameEvents().LogDesignEvent("DownloadSongFail:" + song.id);
    ENGINE_LOG_ERROR("Map is not found from downloaded asset {}", song.id);
}

// ---------------------------------------------------------------------------------------------
// Characters

namespace {
// The role is a CharacterType passed as an int. A value outside the three cases gives null, as
// does a stage without that singer, so callers must test the result.
Singer* StageCharacterOf(MapData* stage, int role) {
    if (!stage) return nullptr;
    switch (static_cast<CharacterType>(role)) {
    case CharacterType::Hero:
        return stage->myPlayer.Get();
    case CharacterType::Opponent:
        return stage->opPlayer.Get();
    case CharacterType::Partner:
        return stage->partnerPlayer.Get();
    }
    return nullptr;
}
} // namespace

Singer* GameController::StageCharacter(int role) const {
    return StageCharacterOf(mapData.Get(), role);
}

engine::Routine GameController::LoadHeroSkinCor(engine::Ref<MapData> replacedStage) {
    co_await LoadCharacterSkinCor(static_cast<int>(CharacterType::Hero), replacedStage);
}

engine::Routine GameController::LoadPartnerCor(engine::Ref<MapData> replacedStage) {
    co_await LoadCharacterSkinCor(static_cast<int>(CharacterType::Partner), replacedStage);
}

engine::Routine GameController::LoadOpponentSkinCor(engine::Ref<MapData> replacedStage) {
    co_await LoadCharacterSkinCor(static_cast<int>(CharacterType::Opponent), replacedStage);
}

// The same flag reaches the music controller through the context in SetUpSongClock, so singers and
// chart follow one setting.
void GameController::ApplyCharacterSwap(const Song& /*song*/) {
    LevelController* level = LevelController::ins();
    if (level && level->isSwapCharacter)
        if (MapData* stage = mapData.Get()) stage->SwapCharacter();
}

// ---------------------------------------------------------------------------------------------
// Skins

void GameController::LoadCustomCharacterHealthBar(Singer* player, Singer* opponent) {
    if (HealthBar* bar = healthBar.Get()) bar->ApplyCharacterColors(player, opponent);
}

// Two independent steps: replace the time bar with the stage's own, then move the listed bar to
// where the health bar wants it. The second also applies when nothing was replaced.
void GameController::ApplyCustomTimeBar() {
    GameUI* ui = gameUI.Get();
    // Returns the address of the list slot, not the object, so the caller can put another bar in
    // it. The search goes by component and is repeated on each call, so after a replacement it
    // looks at the new object.
    auto timeBarEntry = [ui]() -> engine::Ref<engine::GameObject>* {
        if (!ui) return nullptr;
        for (auto& entry : ui->listStartGame)
            if (entry && entry->GetComponentInChildren<MusicTimeBar>(true)) return &entry;
        return nullptr;
    };
    MapData* stage = mapData.Get();
    MusicTimeBar* old = timeBar.Get();
    if (stage && stage->timeBarCustom && old) {
        engine::GameObject* custom =
            engine::Instantiate(stage->timeBarCustom.Get(), old->transform()->parent());
        auto* from = engine::ui::RectTransform::Ensure(old->gameObject());
        auto* to = engine::ui::RectTransform::Ensure(custom);
        // Anchors go first: the anchored position copied below is measured from them and would
        // land elsewhere under different ones.
        to->SetAnchors(from->anchorMin(), from->anchorMax());
        custom->transform()->SetLocalScale(old->transform()->localScale());
        to->SetAnchoredPosition(from->anchoredPosition());
        // Siblings in a UI are drawn in order, so taking over the index keeps the bar at the same
        // depth among its neighbours.
        custom->transform()->SetSiblingIndex(old->transform()->GetSiblingIndex());
        custom->SetActive(false);
        // Filled before the old bar is destroyed, because the slot is found through the old
        // MusicTimeBar. The list then never points at a destroyed bar.
        if (auto* entry = timeBarEntry()) *entry = custom;
        engine::Destroy(old->gameObject());
        // Left empty rather than pointed at the new object, so another call skips the replacement.
        timeBar.Reset();
    }
    HealthBar* bar = healthBar.Get();
    if (bar && bar->timeBarTransformPosition)
        if (auto* entry = timeBarEntry()) {
            engine::GameObject* shown = entry->Get();
            shown->SetActive(false);
            shown->transform()->SetPosition(bar->transform()->localPosition() + bar->timeBarPosition);
        }
}

// ---------------------------------------------------------------------------------------------
// Chart

void GameController::ComputeNoteSortingOffsets(LevelData& chart) {
    // Uses the start speed, which depends on the loaded chart's offset; hence the call after
    // LoadMusic. Later speed changes do not come back here.
    chart.CalculateOffsetSortingOrderForEachNote(GetStartSpeed(), GameConfig::BOX_SIZE);
}

// ---------------------------------------------------------------------------------------------
// Stage media

engine::Routine GameController::PreloadStageVideosCor() {
    // A preload that cannot reach its video fails or times out below.
    MapData* stage = mapData.Get();
    if (!stage) co_return;
    // Kept as references, not pointers, since any video can be destroyed while an earlier one is
    // waited for.
    std::vector<engine::Ref<StageVideoPlayer>> videos;
    for (StageVideoPlayer* video : stage->gameObject()->GetComponentsInChildren<StageVideoPlayer>(true))
        videos.emplace_back(video);
    auto listed = [](const std::vector<engine::Ref<engine::GameObject>>& list,
                     const engine::GameObject* object) {
        return std::any_of(list.begin(), list.end(), [object](const auto& r) { return r.Get() == object; });
    };
    for (const auto& ref : videos) {
        StageVideoPlayer* video = ref.Get();
        MapData* live = mapData.Get();
        if (!video || !live) continue;
        engine::GameObject* object = video->gameObject();
        // Leaves out videos that the intro, the end, the defeat or the stage's main player
        // handles, and those already played; toggling them here would disturb their own showing.
        if ((introAnimations && listed(*introAnimations, object)) || listed(live->listEndAnimation, object) ||
            listed(live->listLoseAnimation, object) || object == live->videoPlayer.Get() || video->isPlayed)
            continue;
        object->SetActive(true);
        const engine::Vec3 scale = object->transform()->localScale();
        // The object has to be active to prepare, so it is shrunk to nothing to stay unseen
        // meanwhile.
        object->transform()->SetLocalScale({0, 0, 0});
        video->Prepare();
        // A video that never becomes ready (or fails) must not hold the preload forever.
        const double giveUpAt = engine::Time::realtimeSinceStartup() + GameConfig::TIME_VIDEO_LOAD;
        // The deadline is in real time, so a pause does not extend it. Videos are handled in turn,
        // each with its own limit: three that never get ready take three times TIME_VIDEO_LOAD.
        engine::Until ready{[ref, giveUpAt] {
            return !ref || ref->IsReadyToStart() || ref->hasError ||
                   engine::Time::realtimeSinceStartup() >= giveUpAt;
        }};
        co_await ready;
        // The raw object pointer is used again only past this test, since it may have gone
        // together with the video.
        if (!ref) continue;
        if (!ref->IsReadyToStart() && !ref->hasError)
            ENGINE_LOG_WARN("[GameController] stage video '{}' not ready after {} s", object->name,
                            GameConfig::TIME_VIDEO_LOAD);
        // Stays active only if playback began during the wait. The scale comes back after this, so
        // an idle video is hidden before it regains its size.
        object->SetActive(ref->isPlayed);
        object->transform()->SetLocalScale(scale);
    }
    co_await engine::NextFrame{};
}

// ---------------------------------------------------------------------------------------------
// Camera

void GameController::FitCameraToStage() {
    engine::gfx::Camera* camera = mainCamera.Get();
    MapData* stage = mapData.Get();
    const float before = camera ? camera->orthographicSize : 0.0f;
    if (camera) {
        // The size is width / aspect, which keeps the stage's width in view: a width of 20 at
        // aspect 1.6 gives 12.5. A narrower screen gets a larger size, and the cap stops a very
        // wide one from cutting off the stage's height.
        const float aspect = std::min(camera->aspect(), GameConfig::MAX_CAMERA_ASPECT);
        const float width = stage ? stage->CameraWidth() : GameConfig::CAMERA_DEFAULT_WIDTH;
        if (aspect > 0) camera->orthographicSize = width / aspect;
        baseCameraSize = camera->orthographicSize;
    }
    if (stage) baseMapScale = currentMapScale = stage->transform()->localScale().x;
    tapAreaPositionY = CalculateTapAreaPositionY();
    // The old size was saved before the overwrite above, so the handler gets both and can work out
    // the change.
    OnScreenSizeChange(before, baseCameraSize);
    ResetGameStats();
}

} // namespace game
