/*
 * The challenge map and its detail panel are built here, and a chosen goal is carried from a click
 * to a running game. ChallengeController lays the road map out as nested nodes; a click on a
 * node's row saves the scroll position and then fills the detail panel. From there control runs
 * through OnPlayButtonClicked, Play and Launch to a coroutine that fetches the song, may show an
 * ad and loads the scene. Callbacks that use their object hold an engine::Ref and test it first,
 * because it may be gone by then.
 */
#include "game/progression/challenges/ChallengeController.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/text/TextTranslator.h"
#include "game/core/text/TextUtil.h"
#include "game/gameplay/SongDelivery.h"
#include "game/online/backend/NetworkConnectionStatus.h"
#include "game/presentation/Toast.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/SceneLoading.h"
#include "game/progression/achievements/AchievementNotificationController.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/songs/LevelController.h"

#include <fmt/format.h>

namespace game {
namespace {
// Indexed by the numeric difficulty, so the order must follow the enum; the words also serve as
// lookup texts for the translator.
const char* const kDifficulties[] = {"EASY", "NORMAL", "HARD", "HELL"};

void SetAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void Place(engine::GameObject* go, engine::Vec2 offset) {
    if (auto* rect = engine::ui::RectTransform::Ensure(go)) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(offset);
    }
}
} // namespace

void ChallengeAchievementRow::Show(std::shared_ptr<ChallengeAchievement> achievement,
                                   const std::string& challengeId) {
    achievement_ = std::move(achievement);
    if (!achievement_) return;
    if (auto* t = txtTitle.Get()) t->SetText(achievement_->Title());
    const bool completed = achievement_->IsChallengeCompleted(challengeId);
    // Passed counts only for a completed goal, so at most one mark shows: the ad icon when passed,
    // the plain mark otherwise, and none while the goal is open.
    const bool byAd = completed && achievement_->IsChallengePassed(challengeId);
    if (auto* mark = completedMark.Get()) mark->SetActive(completed && !byAd);
    if (auto* mark = byPassIcon.Get()) mark->SetActive(byAd);
    engine::ui::Image* image = icon.Get();
    if (!image) return;
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetSong(achievement_->SongId()) : nullptr;
    if (song && !song->opCharacterIcon.empty())
        if (auto texture = engine::gfx::TextureCache::Load(song->opCharacterIcon))
            image->sprite = engine::gfx::Sprite::FromTexture(texture);
    image->color = {1.0f, 1.0f, 1.0f, completed ? 1.0f : 0.3f};
    // The icon keeps its sprite's shape: its height follows its width.
    const engine::Vec2 spriteSize = image->sprite.size();
    if (auto* rect = engine::ui::RectTransform::Ensure(image->gameObject());
        spriteSize.x > 0 && spriteSize.y > 0) {
        // A width of 60 with a 200 by 100 sprite gives the height 60 * 100 / 200 = 30; the test
        // above keeps a zero width out of the division.
        const engine::Vec2 size = rect->sizeDelta();
        rect->SetSizeDelta({size.x, size.x * spriteSize.y / spriteSize.x});
    }
}

void ChallengeAchievementRow::OnClick() {
    if (achievement_) OnPlayingChallengeEvent.Emit(achievement_);
}

const std::string& ChallengeItemController::Id() const {
    static const std::string none;
    return challenge_ ? challenge_->id : none;
}

void ChallengeItemController::Show(std::shared_ptr<BaseChallenge> challenge,
                                   const ChallengeItemPosition& position,
                                   engine::Ref<ChallengeAchievementDetail> detail) {
    challenge_ = std::move(challenge);
    if (!challenge_) return;
    if (auto* t = txtName.Get()) t->SetText(challenge_->id);
    // Hidden lines keep a trace of alpha, as the art expects.
    const bool leftOn =
        position == ChallengeItemPosition::Right() || position == ChallengeItemPosition::Center();
    const bool rightOn =
        position == ChallengeItemPosition::Left() || position == ChallengeItemPosition::Center();
    // A node at the right has its left line on, one at the left its right line, and one in the
    // centre both; another position shows neither.
    SetAlpha(left.Get(), leftOn ? 1.0f : 0.0001f);
    SetAlpha(right.Get(), rightOn ? 1.0f : 0.0001f);
    if (auto* lock = lockObject.Get()) lock->SetActive(challenge_->Locked());
    if (auto* line = bottom.Get()) line->SetActive(challenge_->HasNextChallenge());
    auto* container = challengeAchievementContainer.Get();
    auto* prefab = challengeAchievementPrefab.Get();
    if (!container || !prefab) return;
    TextUtil::DestroyChildrenWithComponent<ChallengeAchievementRow>(container);
    const auto& goals = challenge_->ChallengeAchievements();
    engine::Ref<ChallengeItemController> self(this);
    for (std::size_t i = 0; i < goals.size(); ++i) {
        auto* row = engine::Instantiate(prefab, container->transform());
        row->gameObject()->SetActive(true);
        row->Show(goals[i], challenge_->id);
        TextUtil::AttachWithUnitScale(row->transform(), container->transform());
        // Row i takes sibling slot i + 1 and sits 34 units below the row before it: 0, -34, -68.
        row->transform()->SetSiblingIndex(static_cast<int>(i) + 1);
        Place(row->gameObject(), {0, -34.0f * static_cast<float>(i)});
        row->OnPlayingChallengeEvent.Connect([self, detail](std::shared_ptr<ChallengeAchievement> goal) {
            if (!self) return;
            // The node's event goes out before the panel opens, so the map's scroll position is
            // saved first. The challenge is read from the node at click time, while the goal comes
            // with the event.
            self->OnChallengeItemClickedEvent.Emit();
            if (auto* panel = detail.Get()) panel->Show(self->challenge_, std::move(goal));
        });
    }
}

void ChallengeAchievementDetail::Show(std::shared_ptr<BaseChallenge> challenge,
                                      std::shared_ptr<ChallengeAchievement> achievement) {
    challenge_ = std::move(challenge);
    achievement_ = std::move(achievement);
    // Both fields are already replaced, so after a call with a null the panel keeps its old look
    // but its play button does nothing.
    if (!challenge_ || !achievement_) return;
    if (auto* t = txtDescription.Get()) t->SetText(achievement_->Description());
    if (auto* t = txtTitle.Get()) t->SetText(achievement_->Title());
    if (auto* o = adsIcon.Get()) o->SetActive(achievement_->IsChallengePassed(challenge_->id));
    gameObject()->SetActive(true);
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetSong(achievement_->SongId()) : nullptr;
    ShowSecondaryPicture(imgIcon.Get(), song ? song->opCharacterIcon : std::string());
    const std::vector<GameMode> modes = achievement_->GameModes();
    auto has = [&](GameMode m) { return std::find(modes.begin(), modes.end(), m) != modes.end(); };
    if (auto* o = noteDownButton.Get()) o->SetActive(has(GameMode::FreePlay));
    if (auto* o = noteUpButton.Get()) o->SetActive(has(GameMode::FreePlayNoteUp));
    if (auto* o = tilesHopButton.Get()) o->SetActive(has(GameMode::TilesHopFreePlay));
    if (auto* o = shootingGameButton.Get()) o->SetActive(has(GameMode::FreePlayShottingGame));
    SelectMode(modes.front());
    const int d = static_cast<int>(achievement_->DifficultMode());
    if (auto* t = txtDifficulty.Get())
        t->SetText(d >= 0 && d < 4
                       ? TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(kDifficulties[d])
                       : std::string());
}

void ChallengeAchievementDetail::SelectMode(GameMode mode) {
    if (LevelController* level = LevelController::ins()) level->gameModeChallenge = mode;
    // A tab shows itself chosen through its child "Selected".
    const std::pair<engine::GameObject*, GameMode> tabs[] = {
        {noteDownButton.Get(), GameMode::FreePlay},
        {noteUpButton.Get(), GameMode::FreePlayNoteUp},
        {tilesHopButton.Get(), GameMode::TilesHopFreePlay},
        {shootingGameButton.Get(), GameMode::FreePlayShottingGame}};
    // A missing tab or a tab without that child is skipped; a mode that has no tab here clears the
    // marks.
    for (const auto& [tab, tabMode] : tabs)
        if (engine::Transform* mark = tab ? tab->transform()->Find("Selected") : nullptr)
            mark->gameObject()->SetActive(tabMode == mode);
}

void ChallengeAchievementDetail::SelectNoteDownMode() {
    SelectMode(GameMode::FreePlay);
}
void ChallengeAchievementDetail::SelectNoteUpMode() {
    SelectMode(GameMode::FreePlayNoteUp);
}
void ChallengeAchievementDetail::SelectTilesHopMode() {
    SelectMode(GameMode::TilesHopFreePlay);
}
void ChallengeAchievementDetail::SelectShootingGameMode() {
    SelectMode(GameMode::FreePlayShottingGame);
}

void ChallengeAchievementDetail::OnPlayButtonClicked() {
    if (!challenge_ || !achievement_) return;
    if (!achievement_->IsChallengePassed(challenge_->id)) {
        Play();
        return;
    }
    // Got over by an ad: playing it again costs a rewarded ad.
    engine::Ref<ChallengeAchievementDetail> self(this);
    // The panel may be gone when the ad ends, so the first callback reaches Play through the Ref;
    // the second only shows a message and starts nothing.
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->Play();
        },
        [] {
            ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(
                "text_3001", "No ads or network is not available, please try again later"));
        },
        {}, true);
    AnalyticsHub::Instance().Challenges().LogWatchAdsToPlay(challenge_->id, achievement_->Id());
}

void ChallengeAchievementDetail::Play() {
    if (!challenge_ || !achievement_ || !LevelController::ins()) return;
    // Only the value 1 asks for the network test; other values launch directly. Launch repeats the
    // null tests because the answer may come after the panel's state has changed.
    if (GameConfig::IS_CHECK_NETWORK_BEFORE_PLAY != 1) {
        Launch();
        return;
    }
    engine::Ref<ChallengeAchievementDetail> self(this);
    NetworkConnectionStatus::CheckThen(
        [self] {
            if (self) self->Launch();
        },
        [] {
            ShowToast(TextTranslator::Instance()->GetCurrentLanguageText(
                "text_3001", "No ads or network is not available, please try again later"));
        });
}

void ChallengeAchievementDetail::Launch() {
    LevelController* level = LevelController::ins();
    if (!challenge_ || !achievement_ || !level) return;
    const std::string songId = achievement_->SongId();
    level->gameDifficultMode = achievement_->DifficultMode();
    level->isSwapCharacter = false;
    level->StartGame(GameMode::Challenge, songId, false);
    // CheckPlayingChallenge judges the game by this pair, and the map's Update uses it to decide
    // whether to restore the scroll, so it must be set before the scene changes.
    BaseChallenge::SetPlayingChallenge(challenge_, achievement_);
    AudioManager2::Instance()->StopBGM();
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    // The id and the flag travel by value, since the coroutine resumes after Launch has returned
    // and the panel may show another goal by then.
    StartCoroutine(LoadChallengeSceneCor(songId, achievement_->IsChallengePassed(challenge_->id)));
    AnalyticsHub::Instance().Challenges().LogChallengeStarted(challenge_->id, achievement_->Id());
    ENGINE_LOG_INFO("challenge {}: playing {} in {}", challenge_->id, achievement_->Id(),
                    LevelController::GetSceneGameChallengeName());
}

engine::Routine ChallengeAchievementDetail::LoadChallengeSceneCor(std::string songId, bool gotOverByAd) {
    const LevelController* level = LevelController::ins();
    const Song* found = level && !songId.empty() ? level->GetSong(songId) : nullptr;
    // The song is copied before the first co_await, so later steps do not depend on a pointer from
    // the level controller; from here on found serves only as a yes or no. An unknown song keeps
    // its id for the failure popup.
    Song song = found ? *found : Song{};
    if (!found) song.id = songId;
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    // A packaged song goes straight on. Others are downloaded, and IsLoaded is asked afterwards
    // because the download may fail; a song the level controller does not know has nothing to
    // fetch and fails at once.
    if (!found || !song.isIncludeInBuild) {
        SongDelivery& delivery = SongDelivery::Current();
        if (found) co_await delivery.CheckAndDownloadMap(song, true, true);
        if (!found || !delivery.IsLoaded(song)) {
            // The goal's song is neither packaged nor on the device: the player learns why.
            ENGINE_LOG_ERROR("challenge: song '{}' is not on the device", songId);
            SceneController::DownloadSongFailPopup(song);
            SceneLoading::Instance()->EndLoading();
            co_return;
        }
    }
    // No ad comes before the scene while the play count is below the limit, or when the goal was
    // got over by an ad, since its replay has already cost one.
    if (PlayerDataStore::GetPlayGameCount() < GameConfig::MIN_LAUNCHES_BEFORE_SCENE_ADS || gotOverByAd) {
        OpenChallengeScene();
        co_return;
    }
    // The first callback opens the scene only when no ad was shown; with shown true it leaves that
    // to the second, so the scene is not opened from both.
    AdsManager::Instance().ShowAdsAndLoading(
        false,
        [](bool shown) {
            if (!shown) OpenChallengeScene();
        },
        [] { OpenChallengeScene(); });
}

void ChallengeAchievementDetail::OpenChallengeScene() {
    const std::string scene = LevelController::GetSceneGameChallengeName();
    // A successful start leaves the loading screen up for the next scene; a failed one must end it
    // here, or the player would stay behind it.
    if (!engine::SceneManager::LoadSceneAsync(scene)) {
        ENGINE_LOG_ERROR("challenge: no scene '{}'", scene);
        SceneLoading::Instance()->EndLoading();
        ShowToast(TextTranslator::Instance()->GetCurrentLanguageText("text_3006", "Download failed"));
    }
}

void ChallengeController::Start() {
    SceneController::Start();
    Show();
    SceneLoading::Instance()->EndLoading();
}

void ChallengeController::Update() {
    if (scrollRestored_) return;
    // Raised before the tests, so a missing view or no playing challenge is not tried again on
    // later frames.
    scrollRestored_ = true;
    // The map reopens where the player left it for a challenge.
    engine::ui::ScrollView* view = scrollContainer.Get();
    if (!view || !BaseChallenge::PlayingChallenge) return;
    ENGINE_LOG_INFO("challenge map: back at scroll {:.2f}", BaseChallenge::VerticalMapScrollValue);
    engine::Ref<engine::ui::ScrollView> ref(view);
    engine::tween::To([ref] { return ref ? ref->verticalNormalizedPosition() : 0.0f; },
                      [ref](float v) {
                          if (ref) ref->SetVerticalNormalizedPosition(v);
                      },
                      BaseChallenge::VerticalMapScrollValue, 1.0f)
        .SetTarget(gameObject());
}

void ChallengeController::SaveScrollPosition() {
    // The value is shared through BaseChallenge and not kept in this object, so it survives the
    // change of scene and Update can restore it on return.
    if (engine::ui::ScrollView* view = scrollContainer.Get())
        BaseChallenge::VerticalMapScrollValue = view->verticalNormalizedPosition();
}

void ChallengeController::Show() {
    gameObject()->SetActive(true);
    auto* root = rootContainer.Get();
    auto* node = singleChallengePrefab.Get();
    if (!root || !node) return;
    TextUtil::DestroyAllChildren(root);
    map_ = ChallengeRoadMap::Load(roadMapResourcePath);
    // A parent must come before its children in this list, since made is indexed by entry.parent
    // while it is still filling.
    const std::vector<ChallengeMapEntry> entries = LayOutChallengeMap(map_->start, map_->challenges);
    std::vector<engine::GameObject*> made;
    for (const ChallengeMapEntry& entry : entries) {
        engine::GameObject* parent = entry.parent < 0 ? root : made[static_cast<std::size_t>(entry.parent)];
        const bool inFork = entry.parent >= 0 && !entries[static_cast<std::size_t>(entry.parent)].challenge;
        engine::GameObject* object = nullptr;
        if (!entry.challenge) {
            object = forkChallengePrefab.Get()
                         ? engine::Instantiate(forkChallengePrefab.Get(), parent->transform())
                         : engine::GameObject::Create("Fork", parent->transform());
            object->SetActive(true);
            Place(object, {0, -NODE_STEP});
        } else {
            auto* item = engine::Instantiate(node, parent->transform());
            object = item->gameObject();
            object->SetActive(true);
            item->Show(entry.challenge, entry.position, challengeAchievementDetail);
            engine::Ref<ChallengeController> self(this);
            item->OnChallengeItemClickedEvent.Connect([self] {
                if (self) self->SaveScrollPosition();
            });
            float x = 0;
            if (inFork) {
                int index = 0, count = 0;
                // Entries with the same parent are the branches of this fork; index becomes this
                // entry's place among them and count their number.
                for (std::size_t i = 0; i < entries.size(); ++i)
                    if (entries[i].parent == entry.parent) {
                        if (&entries[i] == &entry) index = count;
                        ++count;
                    }
                // Branches spread evenly around the fork: three get -1, 0 and 1 times BRANCH_STEP,
                // two get -0.5 and 0.5.
                x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * BRANCH_STEP;
            }
            // A branch stays at its fork's height because the fork itself has already moved down
            // by NODE_STEP; a root entry starts at 0.
            Place(object, {x, entry.parent < 0 ? 0.0f : inFork ? 0.0f : -NODE_STEP});
        }
        TextUtil::AttachWithUnitScale(object->transform(), parent->transform());
        // Pushed for forks too, so that made and entries keep the same indexes.
        made.push_back(object);
    }
    ENGINE_LOG_INFO("challenge map: {} nodes", entries.size());
    FitContent(entries);
}

void ChallengeController::FitContent(const std::vector<ChallengeMapEntry>& entries) {
    engine::ui::ScrollView* view = scrollContainer.Get();
    engine::ui::RectTransform* content = view ? view->content.Get() : nullptr;
    if (!content) return;
    // Every node sits one step below the one it follows; forks add no step of their own.
    std::vector<int> depth(entries.size(), 0);
    int deepest = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int parent = entries[i].parent;
        // The depths must agree with the offsets in Show. A challenge followed by a fork with two
        // branches gives 0, 1, 1, 1: the fork adds the step and its branches none, so the content
        // is 2 * NODE_STEP + CONTENT_MARGIN high.
        const bool step =
            parent >= 0 && entries[i].challenge && entries[static_cast<std::size_t>(parent)].challenge;
        depth[i] = parent < 0
                       ? 0
                       : depth[static_cast<std::size_t>(parent)] + (step || !entries[i].challenge ? 1 : 0);
        deepest = std::max(deepest, depth[i]);
    }
    content->SetSizeDelta(
        {content->sizeDelta().x, static_cast<float>(deepest + 1) * NODE_STEP + CONTENT_MARGIN});
}

void ChallengeController::Hide() {
    // Below version 1 hiding loads the mode-select scene; from 1 on only this object is switched
    // off and the scene stays.
    if (GameConfig::MODE_SELECT_VERSION < 1)
        LoadScene(SCENE_MODE_SELECT());
    else
        gameObject()->SetActive(false);
}

void ChallengeController::OnBack() {
    engine::store::PreferenceStore::Default().SetString(SCENE_MODE_SELECT() + "subScene", "");
    LoadScene(SCENE_MODE_SELECT());
}

} // namespace game
