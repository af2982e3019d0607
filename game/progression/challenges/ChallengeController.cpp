#include "game/progression/challenges/ChallengeController.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/text/TextUtil.h"
#include "game/presentation/Toast.h"
#include "game/progression/achievements/ChallengeAchievement.h"
#include "game/songs/LevelController.h"

#include <fmt/format.h>

namespace game {
namespace {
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
    if (auto* mark = completedMark.Get()) mark->SetActive(achievement_->IsChallengeCompleted(challengeId));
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
        row->transform()->SetSiblingIndex(static_cast<int>(i) + 1);
        Place(row->gameObject(), {0, -34.0f * static_cast<float>(i)});
        row->OnPlayingChallengeEvent.Connect([self, detail](std::shared_ptr<ChallengeAchievement> goal) {
            if (!self) return;
            self->OnChallengeItemClickedEvent.Emit();
            if (auto* panel = detail.Get()) panel->Show(self->challenge_, std::move(goal));
        });
    }
}

void ChallengeAchievementDetail::Show(std::shared_ptr<BaseChallenge> challenge,
                                      std::shared_ptr<ChallengeAchievement> achievement) {
    challenge_ = std::move(challenge);
    achievement_ = std::move(achievement);
    if (!challenge_ || !achievement_) return;
    if (auto* t = txtDescription.Get()) t->SetText(achievement_->Description());
    if (auto* t = txtTitle.Get()) t->SetText(achievement_->Title());
    if (auto* o = adsIcon.Get()) o->SetActive(achievement_->IsChallengePassed(challenge_->id));
    gameObject()->SetActive(true);
    const std::vector<GameMode> modes = achievement_->GameModes();
    auto has = [&](GameMode m) { return std::find(modes.begin(), modes.end(), m) != modes.end(); };
    if (auto* o = noteDownButton.Get()) o->SetActive(has(GameMode::FreePlay));
    if (auto* o = noteUpButton.Get()) o->SetActive(has(GameMode::FreePlayNoteUp));
    if (auto* o = tilesHopButton.Get()) o->SetActive(has(GameMode::TilesHopFreePlay));
    if (auto* o = shootingGameButton.Get()) o->SetActive(has(GameMode::FreePlayShottingGame));
    if (LevelController* level = LevelController::ins()) level->gameModeChallenge = modes.front();
    const int d = static_cast<int>(achievement_->DifficultMode());
    if (auto* t = txtDifficulty.Get()) t->SetText(d >= 0 && d < 4 ? kDifficulties[d] : "");
}

void ChallengeAchievementDetail::SelectNoteDownMode() {
    if (LevelController* level = LevelController::ins()) level->gameModeChallenge = GameMode::FreePlay;
}
void ChallengeAchievementDetail::SelectNoteUpMode() {
    if (LevelController* level = LevelController::ins()) level->gameModeChallenge = GameMode::FreePlayNoteUp;
}
void ChallengeAchievementDetail::SelectTilesHopMode() {
    if (LevelController* level = LevelController::ins())
        level->gameModeChallenge = GameMode::TilesHopFreePlay;
}
void ChallengeAchievementDetail::SelectShootingGameMode() {
    if (LevelController* level = LevelController::ins())
        level->gameModeChallenge = GameMode::FreePlayShottingGame;
}

void ChallengeAchievementDetail::OnPlayButtonClicked() {
    LevelController* level = LevelController::ins();
    if (!challenge_ || !achievement_ || !level) return;
    const std::string songId = achievement_->SongId();
    const Song* song = songId.empty() ? nullptr : level->GetSong(songId);
    if (!song) {
        // The song is neither packaged nor downloaded: nothing to play.
        ENGINE_LOG_ERROR("challenge {}: song '{}' is not on the device", challenge_->id, songId);
        ShowToast("Download failed");
        return;
    }
    level->gameDifficultMode = achievement_->DifficultMode();
    level->isSwapCharacter = false;
    level->StartGame(GameMode::Challenge, songId, false);
    BaseChallenge::SetPlayingChallenge(challenge_, achievement_);
    AnalyticsHub::Instance().Challenges().LogChallengeStarted(challenge_->id, achievement_->Id());
    const std::string scene = LevelController::GetSceneGameChallengeName();
    ENGINE_LOG_INFO("challenge {}: playing {} in {}", challenge_->id, achievement_->Id(), scene);
    if (!engine::SceneManager::IsRegistered(scene)) {
        ShowToast("Download failed");
        return;
    }
    engine::SceneManager::LoadScene(scene);
}

void ChallengeController::Start() {
    SceneController::Start();
    Show();
}

void ChallengeController::Show() {
    gameObject()->SetActive(true);
    auto* root = rootContainer.Get();
    auto* node = singleChallengePrefab.Get();
    if (!root || !node) return;
    TextUtil::DestroyAllChildren(root);
    map_ = ChallengeRoadMap::Load(roadMapResourcePath);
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
            float x = 0;
            if (inFork) {
                int index = 0, count = 0;
                for (std::size_t i = 0; i < entries.size(); ++i)
                    if (entries[i].parent == entry.parent) {
                        if (&entries[i] == &entry) index = count;
                        ++count;
                    }
                x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * BRANCH_STEP;
            }
            Place(object, {x, entry.parent < 0 ? 0.0f : inFork ? 0.0f : -NODE_STEP});
        }
        TextUtil::AttachWithUnitScale(object->transform(), parent->transform());
        made.push_back(object);
    }
    ENGINE_LOG_INFO("challenge map: {} nodes", entries.size());
}

void ChallengeController::OnBack() {
    LoadScene(SCENE_HOME);
}

} // namespace game
