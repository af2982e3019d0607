// FoodGameController
//   Rules     ColorDistance, FindClosestColorIndex, GetFood, StageFood, FoodHealthValue
//   Plates    RandomDisks, AssignDiskSong, PickRandomSong, OnDiskClicked, OpenDisk, EnsureDiskSongCor,
//             PutLidBack, EatFood, EatFoodCor, PlayEatVideoCor
//   Stage     OnMapDataLoaded, LoadHeroSkinCor, LoadOpponentSkinCor, AddTick, KeepScenePlayer,
//             PlaceOpponentAtDisk, DiskWorldPosition, FitCameraToStage
//   Flow      Start, initGame, PlayIntroAnimationsCor, SkipAnimation, LoadGameCor,
//             ApplyDifficultyConfig, WinGame, GoToResultScreen, ShowGameOverScreen, Revival,
//             ResumeGame, GoToHome, LeaveGameCor, DebugNextGame

#include "game/modes/food/FoodGameController.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/AllModLoader.h"
#include "game/gameplay/DataTransaction.h"
#include "game/gameplay/PlayerHealth2.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/online/delivery/AssetDeliveryDownload.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/BannerArea.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/songs/InGameAnimationControl.h"
#include "game/songs/LevelController.h"
#include "game/songs/MapData.h"
#include "game/songs/Singer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

// A revival gives fixed amounts, whatever the maximum.
constexpr float REVIVAL_HEALTH_HALF = 15.0f;
constexpr float REVIVAL_HEALTH_FULL = 30.0f;
// The dish goes into the eater, this far below the top of its picture.
constexpr float EAT_BELOW_TOP = 3.0f;
constexpr float EAT_SECONDS = 0.5f;
// The plates' stages are small scenes behind the play: half their size when placed, and three
// quarters of that once their opponent has gone to its plate.
constexpr float STAGE_PLACED_SCALE = 0.5f;
constexpr float STAGE_PLAY_SCALE = 0.75f;
// The opponent stands in its plate, drawn over the scene's player.
constexpr float OPPONENT_BELOW_DISK = 0.2f;
constexpr int OPPONENT_SORTING_ORDER = 21;
// The view is this wide whatever stage is on, so the plates and the player keep their places.
constexpr float FOOD_CAMERA_WIDTH = 3.2f;

std::vector<Song> OfflineSongs() {
    std::vector<Song> songs;
    if (const LevelController* level = LevelController::ins())
        for (const Song& song : level->listSongBase)
            if (!song.IsOnline) songs.push_back(song);
    return songs;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rules

float FoodGameController::ColorDistance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return std::sqrt(r * r + g * g + bl * bl);
}

int FoodGameController::FindClosestColorIndex(const std::vector<engine::Color>& colours,
                                              engine::Color target) {
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float d = ColorDistance(colours[i], target);
        // Strictly nearer only: of equal distances the first listed stays.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

std::optional<Food> FoodGameController::GetFood(const FoodList& foods, const MapData& stage) {
    if (foods.list.empty()) return std::nullopt;
    const Singer* opponent = stage.opPlayer.Get();
    // A stage without an opponent still serves a dish: a plate left open with nothing on it could
    // never be opened again.
    if (!opponent || !opponent->isCustomHealthBarColor) {
        const int pick = engine::Random::Global().Range(0, static_cast<int>(foods.list.size()));
        return foods.list[static_cast<std::size_t>(pick)];
    }
    std::vector<engine::Color> colours;
    colours.reserve(foods.list.size());
    for (const Food& food : foods.list) colours.push_back(food.color);
    return foods.list[static_cast<std::size_t>(FindClosestColorIndex(colours, opponent->healthBarColor))];
}

std::optional<Food> FoodGameController::StageFood(const MapData& stage) const {
    if (!stage.food.empty()) {
        if (auto own = engine::res::Resources::Load<Food>(stage.food)) return *own;
        ENGINE_LOG_WARN("food: stage '{}' names the dish '{}', which cannot be read; one is picked",
                        stage.gameObject()->name, stage.food);
    }
    return GetFood(listFoodDefault, stage);
}

int FoodGameController::FoodHealthValue() const {
    const LevelController* level = LevelController::ins();
    const int difficulty = level ? std::clamp(static_cast<int>(level->gameDifficultMode), 0, 2)
                                 : static_cast<int>(GameDifficulty::normal);
    return difficulty + static_cast<int>(std::floor(GetSpeedRate())) + GameConfig::FOOD_MODE_DAMAGE_BASE;
}

// ---------------------------------------------------------------------------------------------
// Plates

void FoodGameController::RandomDisks() {
    songPool = OfflineSongs();
    const bool noSongs = songPool.empty();
    for (auto& ref : disks) {
        if (Disk* disk = ref.Get()) {
            AssignDiskSong(*disk);
            disk->gameObject()->SetActive(!noSongs);
        }
    }
    SetShown(noSongNotice, noSongs);
    if (noSongs) ENGINE_LOG_ERROR("food: no offline song to deal; the run cannot start");
}

void FoodGameController::AssignDiskSong(Disk& disk) {
    PickRandomSong(disk);
    LevelController::Instance()->gameDifficultMode = static_cast<GameDifficulty>(dealCount % 3);
    ++dealCount;
    engine::Ref<FoodGameController> self(this);
    disk.onClick = [self](Disk& tapped) {
        if (self) self->OnDiskClicked(tapped);
    };
}

void FoodGameController::PickRandomSong(Disk& disk) {
    if (songPool.empty()) songPool = OfflineSongs();
    if (songPool.empty()) {
        disk.song = Song{};
        return;
    }
    const int index = engine::Random::Global().Range(0, static_cast<int>(songPool.size()));
    disk.song = songPool[static_cast<std::size_t>(index)];
    songPool.erase(songPool.begin() + index);
    ENGINE_LOG_INFO("food: {} dealt {}", disk.gameObject()->name, disk.song.id);
}

void FoodGameController::OnDiskClicked(Disk& disk) {
    if (!isReadyForInput) return;
    if (disk.hasFood() && gameState != GameState::PLAYING && gameState != GameState::PAUSE) {
        EatFood(disk);
        return;
    }
    OpenDisk(disk);
}

void FoodGameController::OpenDisk(Disk& disk) {
    if (currentDisk || !disk.canOpen() || disk.song.id.empty()) return;
    currentDisk = &disk;
    disk.OpenAnim();
    ENGINE_LOG_INFO("food: {} opened ({}) {:.1f} s into the run", disk.gameObject()->name, disk.song.id,
                    engine::Time::unscaledTime() - runStartedAt_);
    engine::Ref<FoodGameController> self(this);
    const Song song = disk.song;
    StartCoroutine(EnsureDiskSongCor(song, [self, song] {
        auto load = [self, song] {
            if (self) self->StartCoroutine(self->LoadGameCor(song));
        };
        AdsManager::Instance().ShowAdsAndLoading(
            true,
            [load](bool shown) {
                if (!shown) load();
            },
            load);
    }));
}

engine::Routine FoodGameController::EnsureDiskSongCor(Song song, std::function<void()> then) {
    if (song.isIncludeInBuild) {
        then();
        co_return;
    }
    SceneLoading::Instance()->StartLoading();
    AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
    co_await delivery->CheckAndDownloadMap(song, false, false);
    if (delivery->IsLoaded(song)) {
        then();
    } else {
        // The run goes on: the plate closes again, and the player may open another.
        ENGINE_LOG_WARN("food: the stage of {} could not be had", song.id);
        ShowToast(TextTranslator::Instance()->GetCurrentLanguageText("text_3006", "Download failed"));
        PutLidBack();
    }
    SceneLoading::Instance()->EndLoading();
}

void FoodGameController::PutLidBack() {
    if (Disk* disk = currentDisk.Get()) disk->Close();
    currentDisk.Reset();
}

void FoodGameController::EatFood(Disk& disk) {
    DataTransaction::Instance()->totalDisk += 1;
    isReadyForInput = false;
    ENGINE_LOG_INFO("food: {} eaten ({} health)", disk.gameObject()->name, disk.food ? disk.food->health : 0);
    StartCoroutine(EatFoodCor(engine::Ref<Disk>(&disk)));
}

engine::Routine FoodGameController::EatFoodCor(engine::Ref<Disk> disk) {
    engine::Ref<engine::ui::Image> dish = disk ? disk->sprFood : engine::Ref<engine::ui::Image>{};
    const std::optional<engine::Vec3> mouth = EaterScreenPoint();
    if (engine::ui::Image* picture = dish.Get(); picture && mouth) {
        // The plates are on the screen's canvas, whose world is screen pixels.
        const engine::Vec3 from = picture->transform()->position();
        const engine::Vec3 to{mouth->x, mouth->y, from.z};
        for (float t = 0.0f; t < EAT_SECONDS && dish;) {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
            const float k = std::min(1.0f, t / EAT_SECONDS);
            if (dish) dish->transform()->SetPosition(from + (to - from) * k);
        }
    }
    if (Disk* plate = disk.Get()) {
        // The plate's own dish: the stage it was won on is gone, and another plate's stage may
        // have come and gone since.
        const int health = plate->food ? plate->food->health : 0;
        plate->Close();
        if (HealthBar* bar = healthBar.Get()) {
            const float before = bar->currentHealth;
            bar->SetPlayerHealth(before + static_cast<float>(health));
            ENGINE_LOG_INFO("food: health {:.0f} -> {:.0f} of {:.0f}", before, bar->currentHealth,
                            bar->MAX_HEALTH);
        }
    }
    RefreshScoreInfo();
    co_await PlayEatVideoCor();
}

engine::Routine FoodGameController::PlayEatVideoCor() {
    AudioManager2::Instance()->PauseBGM();
    // The clip shows the eating in the player's place.
    engine::Ref<engine::GameObject> player(defaultPlayer ? defaultPlayer->gameObject() : nullptr);
    SetShown(player, false);
    co_await PlayClipCor(videoPlayerEat);
    SetShown(player, true);
    isReadyForInput = true;
}

std::optional<engine::Vec3> FoodGameController::EaterScreenPoint() const {
    const Singer* player = defaultPlayer.Get();
    const engine::gfx::Camera* camera = mainCamera.Get();
    if (!player || !camera) return std::nullopt;
    const engine::GameObject* picture = player->GetSpriteObject();
    const auto* renderer = picture ? picture->GetComponent<engine::gfx::SpriteRenderer>() : nullptr;
    const engine::Vec3 centre = player->GetCenterPosition();
    const float top = renderer && renderer->sprite ? renderer->bounds().y + renderer->bounds().height
                                                   : player->transform()->position().y;
    return camera->WorldToScreenPoint({centre.x, top - EAT_BELOW_TOP, 0.0f});
}

engine::Routine FoodGameController::PlayClipCor(engine::Ref<engine::GameObject> clip) {
    if (!clip) co_return;
    if (auto* control = clip->GetComponent<InGameAnimationControl>()) control->isPlayed = false;
    co_await PlayEndAnimationCor(clip);
    if (clip) clip->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Flow

void FoodGameController::Start() {
    // The base's start-up without its current song: the plates bring their own songs.
    AssetDeliveryDownload::Instance()->UnloadAllCurrentAssets();
    AdsManager::Instance().hideBannerView(false);
    if (BannerArea* area = BannerArea::ins.Get()) {
        engine::Ref<GameController> self(this);
        bannerConnection_ = area->onSizeChanged.Connect([self] {
            if (self) self->OnBannerSizeChanged();
        });
    }
    if (GameConfig::IS_AUTO_PLAY) AutoPlay();
    runStartedAt_ = engine::Time::unscaledTime();
    LevelController* level = LevelController::Instance();
    const Song* entry = level->GetCurrentSong();
    initGame(entry ? *entry : Song{}, "", 0);
    RefreshScoreInfo();
    RefreshHudVisibility();
    AudioManager2::Instance()->StopBGM();
}

void FoodGameController::initGame(const Song& song, const std::string& /*text*/, int /*flag*/) {
    LevelController* level = LevelController::Instance();
    SetMatchRecorder(
        CreateMatchRecorder(song.id, song.week, song.weekId, static_cast<int>(level->gameDifficultMode)));
    songID = song.id;
    boxSquarePool = GetBoxPool("", false);
    boxSquareLongPool = GetBoxPool("", true);
    LoadConfig();
    // A run is scored from nothing: the menus did not start a game that would reset it.
    level->currentScore = 0;
    level->numRevival = 0;
    RandomDisks();
    DataTransaction::Instance()->totalDisk = 0;
    SetShown(pauseButton, false);
    SetShown(tTapArea, false);
    if (SceneLoading::Exists()) SceneLoading::Instance()->EndLoading();
    StartCoroutine(PlayIntroAnimationsCor());
}

engine::Routine FoodGameController::PlayIntroAnimationsCor() {
    if (GameUI* ui = gameUI.Get()) ui->StartAnimation();
    engine::Ref<FoodGameController> self(this);
    onAnimationsFinished = [self] {
        if (self) self->FinishSongFlow();
    };
    co_await PlayClipCor(videoPlayerEnter);
    SkipAnimation();
}

void FoodGameController::SkipAnimation() {
    if (isReadyForInput) return;
    SetShown(videoPlayerEnter, false);
    GameUI* ui = gameUI.Get();
    if (ui) {
        ui->EndAnimation();
        SetShown(ui->gButtonSkip, false);
    }
    StartIntroAfterLoad();
    // Between songs the receptors have nothing to show.
    SetShown(tTapArea, false);
    SetShown(pauseButton, false);
    isReadyForInput = true;
    ENGINE_LOG_INFO("food: ready, {} plates", disks.size());
}

engine::Routine FoodGameController::LoadGameCor(Song song) {
    if (MapData* old = mapData.Get()) RemoveTick(*old);
    const HealthBar* before = healthBar.Get();
    const float kept = before ? before->currentHealth : 0.0f;
    SetShown(tTapArea, true);
    SetShown(pauseButton, true);
    co_await GameController::LoadGameCor(song);
    if (!isLoadDone) co_return;
    if (HealthBar* bar = healthBar.Get()) {
        // Health carries from song to song; only the first starts from a fixed share.
        const float first = ScoreMultiplierState::GetExtraMultiplier() *
                            static_cast<float>(GameConfig::DEFAULT_MAX_HEALTH) * 0.5f;
        bar->SetPlayerHealth(firstLoadDone_ ? kept : first);
    }
    firstLoadDone_ = true;
    // The speed of this song is known now: the dish is worth what this song asked.
    if (Disk* disk = currentDisk.Get(); disk && disk->food) disk->food->health = FoodHealthValue();
    RefreshScoreInfo();
}

void FoodGameController::OnMapDataLoaded(MapData* stage) {
    if (!stage) return;
    // Placed under the stage root with its own local place: half its size.
    engine::Transform* t = stage->transform();
    t->SetLocalScale(t->localScale() * STAGE_PLACED_SCALE);
    if (Disk* disk = currentDisk.Get()) {
        disk->food = StageFood(*stage);
        ENGINE_LOG_INFO("food: {} serves {}", disk->gameObject()->name,
                        disk->food ? disk->food->foodImage : std::string("nothing"));
    }
    stage->listLoseAnimation.clear();
    if (videoPlayerEndGame) stage->listLoseAnimation.emplace_back(videoPlayerEndGame);
    stage->listEndAnimation.clear();
    stage->listStartAnimation.clear();
    stage->enemyDamage = 0.0f;
    stage->hpReduceWhenPressWrong = 1;
}

engine::Routine FoodGameController::LoadHeroSkinCor(engine::Ref<MapData> /*replacedStage*/) {
    if (MapData* stage = mapData.Get()) KeepScenePlayer(*stage);
    co_await engine::NextFrame{};
}

void FoodGameController::KeepScenePlayer(MapData& stage) {
    // The scene's own player sings every stage's songs; the stage's hero stays hidden with it.
    Singer* player = defaultPlayer.Get();
    if (!player) return;
    if (Singer* own = stage.myPlayer.Get(); own && own != player) own->gameObject()->SetActive(false);
    stage.myPlayer = player;
    stage.myPlayers = {engine::Ref<Singer>(player)};
    stage.activeMyPlayer.Reset();
    player->gameObject()->SetActive(true);
}

void FoodGameController::AddTick(MapData& stage) {
    // A stage that changes during the song hands its next stage's singers over, here and at
    // loading alike: the scene's player stays the player, the new opponent goes to the plate.
    KeepScenePlayer(stage);
    PlaceOpponentAtDisk();
    GameController::AddTick(stage);
}

engine::Routine FoodGameController::LoadOpponentSkinCor(engine::Ref<MapData> /*replacedStage*/) {
    if (MapData* stage = mapData.Get()) {
        engine::Transform* t = stage->transform();
        t->SetLocalScale(t->localScale() * STAGE_PLAY_SCALE);
        // A stage that changes during the song shows its first stage beside itself, at its size.
        AllModLoader* loader =
            stage->allModLoader ? stage->allModLoader->GetComponent<AllModLoader>() : nullptr;
        const TimingMap* shown = loader ? loader->GetCurrentMap() : nullptr;
        if (engine::GameObject* first = shown ? shown->map.Get() : nullptr)
            first->transform()->SetLocalScale(first->transform()->localScale() * STAGE_PLAY_SCALE);
        PlaceOpponentAtDisk();
    }
    // The scene's player stays the player: no swap of sides in this mode.
    if (LevelController* level = LevelController::ins()) level->isSwapCharacter = false;
    co_await engine::NextFrame{};
}

void FoodGameController::PlaceOpponentAtDisk() {
    MapData* stage = mapData.Get();
    Singer* opponent = stage ? stage->opPlayer.Get() : nullptr;
    const Singer* player = defaultPlayer.Get();
    if (!opponent || !player || opponent == player) return;
    if (Singer* before = platedOpponent_.Get(); before && before != opponent)
        engine::Destroy(before->gameObject());
    platedOpponent_ = opponent;
    engine::Transform* t = opponent->transform();
    t->SetParent(player->transform()->parent(), true);
    opponent->SetSortingOrder(OPPONENT_SORTING_ORDER);
    if (const Disk* disk = currentDisk.Get())
        if (const std::optional<engine::Vec3> at = DiskWorldPosition(*disk))
            t->SetPosition({at->x, at->y - OPPONENT_BELOW_DISK, t->position().z});
    opponent->gameObject()->SetActive(true);
}

std::optional<engine::Vec3> FoodGameController::DiskWorldPosition(const Disk& disk) const {
    const engine::gfx::Camera* camera = mainCamera.Get();
    auto* rect = engine::ui::RectTransform::Ensure(disk.gameObject());
    if (!camera || !rect) return std::nullopt;
    const engine::Vec2 centre = rect->GetScreenRect().Center();
    engine::Vec3 world = camera->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
    world.z = 0.0f;
    return world;
}

void FoodGameController::FitCameraToStage() {
    engine::gfx::Camera* camera = mainCamera.Get();
    MapData* stage = mapData.Get();
    const float before = camera ? camera->orthographicSize : 0.0f;
    if (camera) {
        const float aspect = std::min(camera->aspect(), GameConfig::MAX_CAMERA_ASPECT);
        if (aspect > 0) camera->orthographicSize = FOOD_CAMERA_WIDTH / aspect;
        baseCameraSize = camera->orthographicSize;
    }
    if (stage) baseMapScale = currentMapScale = stage->transform()->localScale().x;
    tapAreaPositionY = CalculateTapAreaPositionY();
    if (!firstLoadDone_) OnScreenSizeChange(before, baseCameraSize);
    ResetGameStats();
    // The view may just have changed: the opponent goes back into its plate.
    PlaceOpponentAtDisk();
}

void FoodGameController::ApplyDifficultyConfig(int difficulty) {
    GameController::ApplyDifficultyConfig(difficulty);
    heroDamageReceivedRatio = 0.0f;
    // Health comes from dishes alone: a held note heals no more than a tap does.
    hpBonusByLongNoteRatio = 0.0f;
    maxHealth = static_cast<float>(GameConfig::FOOD_MODE_MAX_HEALTH);
}

void FoodGameController::WinGame() {
    Disk* disk = currentDisk.Get();
    if (disk) disk->ShowFood();
    ResetBoxPools(false);
    if (MapData* stage = mapData.Get()) {
        RemoveTick(*stage);
        if (Singer* opponent = stage->opPlayer.Get()) engine::Destroy(opponent->gameObject());
        if (Singer* plated = platedOpponent_.Get(); plated && plated != stage->opPlayer.Get())
            engine::Destroy(plated->gameObject());
        engine::Destroy(stage->gameObject());
    }
    // A stage that changes during the song shows its later stages beside itself, under the root.
    if (engine::GameObject* root = background.Get())
        for (engine::Transform* child : std::vector<engine::Transform*>(root->transform()->children()))
            engine::Destroy(child->gameObject());
    mapData.Reset();
    gameState = GameState::PREPARING;
    isGameStarted = false;
    currentTimeMusic = 0.0f;
    if (MusicController* music = musicController.Get()) {
        music->Dispose();
        // The next plate's audio starts the next game, not this one's leftover flag.
        music->SetCanStartGame(false);
    }
    ENGINE_LOG_INFO("food: {} won, dish served", disk ? disk->gameObject()->name : std::string("no plate"));
    if (disk) AssignDiskSong(*disk);
    currentDisk.Reset();
    SetShown(pauseButton, false);
    SetShown(tTapArea, false);
}

void FoodGameController::GoToResultScreen(GameResultType /*result*/) {
    // Every run ends in a loss; the result is the run's, shown as a finished game.
    FillResultData(GameResultType::WIN);
    LoadScene(SCENE_FOOD_GAME_RESULT);
}

void FoodGameController::ShowGameOverScreen() {
    CheckAndShowRevivalPopup();
}

void FoodGameController::Revival(bool halfHealth) {
    GameController::Revival(halfHealth);
    if (HealthBar* bar = healthBar.Get())
        bar->SetPlayerHealth(halfHealth ? REVIVAL_HEALTH_HALF : REVIVAL_HEALTH_FULL);
    if (engine::GameObject* lose = videoPlayerEndGame.Get())
        if (auto* control = lose->GetComponent<InGameAnimationControl>()) control->isPlayed = false;
}

void FoodGameController::ResumeGame() {
    Disk* disk = currentDisk.Get();
    if (!disk || disk->hasFood()) {
        gameState = GameState::PREPARING;
        return;
    }
    GameController::ResumeGame();
}

void FoodGameController::GoToHome() {
    if (leaving_) return;
    leaving_ = true;
    StartCoroutine(LeaveGameCor());
}

engine::Routine FoodGameController::LeaveGameCor() {
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    std::string target = SCENE_MODE_SELECT();
    if (!engine::SceneManager::IsRegistered(target)) target = SCENE_HOME;
    engine::Ref<FoodGameController> self(this);
    auto load = [self, target] {
        if (self) self->ChangeScene(target);
    };
    AdsManager::Instance().ShowAdsAndLoading(
        true,
        [load](bool shown) {
            if (!shown) load();
        },
        load);
}

void FoodGameController::DebugNextGame(int index) {
    gameState = GameState::PRE_GAME_OVER;
    const LevelController* level = LevelController::ins();
    if (!level || index < 0 || index >= static_cast<int>(level->listSong.size())) return;
    for (auto& ref : disks)
        if (Disk* disk = ref.Get(); disk && disk->canOpen()) {
            disk->song = level->listSong[static_cast<std::size_t>(index)];
            disk->OnClick();
            return;
        }
}

} // namespace game
