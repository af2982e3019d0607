// GameController: the stage's animation sequences (intro, end, lose)
//   Intro      StartIntroAnimations, PlayIntroAnimationsCor
//   End, lose  PlayEndAnimationsCor, PlayLoseAnimationsCor
//   Objects    PlayEndAnimationCor
//   Skipping   SkipAnimation, SkipAnimationsCor, ClearAnimationLists
//
// Stage objects play as a dialogue, by their animator, as a stage video or as a local video clip; any
// other object is passed over with an error in the log.

#include "engine/anim/Animator.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager2.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/StageDialogue.h"
#include "game/online/LocalVideoPlayer.h"
#include "game/online/StageVideoPlayer.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/songs/InGameAnimationControl.h"
#include "game/songs/LevelController.h"

namespace game {

namespace {

InGameAnimationControl* ControlOf(engine::GameObject* object) {
    auto* control = object->GetComponent<InGameAnimationControl>();
    return control ? control : object->AddComponent<InGameAnimationControl>();
}

// Seconds an animator's sequence object plays: the first clip at the current state's speed. An
// animator frozen at speed 0 would never end; it is given the configured media time-out instead.
float AnimatorPlayTime(const engine::anim::Animator& animator) {
    const auto& controller = animator.controller();
    if (!controller || controller->states().empty()) return 0.0f;
    const float length = controller->states().front().length();
    float speed = animator.speed;
    const int current = controller->FindState(animator.GetCurrentStateName());
    if (current >= 0) speed *= controller->states()[static_cast<std::size_t>(current)].speed;
    if (speed > 0) return length / speed;
    ENGINE_LOG_WARN("[GameController] animation '{}' does not play (speed {}); moving on after {} s",
                    animator.gameObject()->name, speed, GameConfig::TIME_VIDEO_LOAD);
    return GameConfig::TIME_VIDEO_LOAD;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Intro

void GameController::StartIntroAnimations() {
    MapData* stage = mapData.Get();
    if (stage && introAnimations) return;
    if (stage) introAnimations = stage->listStartAnimation;
    LevelController* level = LevelController::ins();
    if (GameConfig::INTRO_ANIMATION_ALL_MODES == 0 && !(level && level->IsStoryMode())) ClearAnimationLists();
    if (!introAnimations || introAnimations->empty()) return;
    isAnimationDone = false;
    playingAnimations = *introAnimations;
    animationRoutine = StartCoroutine(PlayIntroAnimationsCor());
}

engine::Routine GameController::PlayIntroAnimationsCor() {
    if (GameUI* ui = gameUI.Get()) ui->StartAnimation();
    engine::Ref<GameController> self(this);
    onAnimationsFinished = [self] {
        if (self) self->StartIntroAfterLoad();
    };
    if (MapData* stage = mapData.Get(); stage && stage->backgroundMusicStart)
        AudioManager2::Instance()->PlayBGMusicTemp(stage->backgroundMusicStart, true);
    const std::vector<engine::Ref<engine::GameObject>> list = playingAnimations;
    for (const auto& object : list) co_await PlayEndAnimationCor(object);
    animationRoutine = {};
    StartIntroAfterLoad();
}

// ---------------------------------------------------------------------------------------------
// End and lose

engine::Routine GameController::StartStageSequence(std::vector<engine::Ref<engine::GameObject>> list,
                                                   std::function<void()> finished) {
    AdsManager::Instance().showBannerView(false);
    if (GameUI* ui = gameUI.Get()) ui->StartAnimation();
    onAnimationsFinished = finished;
    FocusCharacter(nullptr);
    if (MapData* stage = mapData.Get(); stage && stage->backgroundMusicEnd)
        AudioManager2::Instance()->PlayBGMusicTemp(stage->backgroundMusicEnd, true);
    co_await engine::Seconds{GameConfig::ANIMATION_DELAY};
    for (const auto& object : list) co_await PlayEndAnimationCor(object);
    animationRoutine = {};
    if (finished) finished();
}

engine::Routine GameController::PlayEndAnimationsCor() {
    engine::Ref<GameController> self(this);
    MapData* stage = mapData.Get();
    std::vector<engine::Ref<engine::GameObject>> list =
        stage ? stage->listEndAnimation : std::vector<engine::Ref<engine::GameObject>>{};
    co_await StartStageSequence(std::move(list), [self] {
        if (self) self->FinishSongFlow();
    });
}

engine::Routine GameController::PlayLoseAnimationsCor() {
    engine::Ref<GameController> self(this);
    MapData* stage = mapData.Get();
    std::vector<engine::Ref<engine::GameObject>> list =
        stage ? stage->listLoseAnimation : std::vector<engine::Ref<engine::GameObject>>{};
    co_await StartStageSequence(std::move(list), [self] {
        if (self) self->AfterLoseSequence();
    });
}

// ---------------------------------------------------------------------------------------------
// Objects

engine::Routine GameController::PlayEndAnimationCor(engine::Ref<engine::GameObject> object) {
    if (!object) co_return;
    InGameAnimationControl* control = ControlOf(object.Get());
    if (control->isPlayed) co_return;
    control->isPlayed = true;

    if (auto* found = object->GetComponent<StageDialogue>()) {
        // The story's words before or after the song: play on once the player has read them.
        engine::Ref<StageDialogue> dialogue(found);
        object->SetActive(true);
        // A custom stage that lets the characters change tells its own story.
        const MapData* stage = mapData.Get();
        const bool customStory =
            !customMapId.empty() && customMapId != "default-map" && stage && stage->isAllowChangeCharacter;
        const std::string path = found->dialoguePath.empty()
                                     ? "maps/" + (customStory ? customMapId : songID) + "Dialogue"
                                     : found->dialoguePath;
        dialogue->Load(path, {});
        co_await engine::Until{[dialogue] { return !dialogue || dialogue->IsEnded(); }};
        co_return;
    }
    if (auto* animator = object->GetComponent<engine::anim::Animator>()) {
        object->SetActive(true);
        co_await engine::Seconds{AnimatorPlayTime(*animator)};
        if (object) object->SetActive(false);
        co_return;
    }
    if (auto* found = object->GetComponent<StageVideoPlayer>()) {
        engine::Ref<StageVideoPlayer> video(found);
        object->SetActive(true);
        video->Prepare();
        // A video that never gets ready must not hold the sequence (and the song) forever.
        const double giveUpAt = engine::Time::realtimeSinceStartup() + GameConfig::TIME_VIDEO_LOAD;
        engine::Until ready{[video, giveUpAt] {
            return !video || video->IsReadyToStart() || video->hasError ||
                   engine::Time::realtimeSinceStartup() >= giveUpAt;
        }};
        co_await ready;
        if (!video) co_return;
        if (!video->IsReadyToStart()) {
            video->Pause();
            object->SetActive(false);
            co_return;
        }
        video->Play();
        co_await engine::Seconds{video->length};
        if (!video) co_return;
        video->Pause();
        object->SetActive(false);
        co_return;
    }
    if (auto* found = object->GetComponent<LocalVideoPlayer>()) {
        engine::Ref<LocalVideoPlayer> clip(found);
        object->SetActive(true);
        found->targetCamera = engine::gfx::Camera::main();
        found->Play();
        if (found->hasError()) {
            // A clip that does not open would only hold the song for a second of nothing.
            object->SetActive(false);
            co_return;
        }
        co_await engine::Seconds{static_cast<float>(found->length()) + 1.0f};
        if (!clip) co_return;
        clip->Stop();
        object->SetActive(false);
        co_return;
    }
    ENGINE_LOG_ERROR("Co animation null hoac khong hop le");
}

// ---------------------------------------------------------------------------------------------
// Skipping

void GameController::SkipAnimation() {
    if (!animationRoutine) return;
    ENGINE_LOG_INFO("stage animations skipped");
    for (const auto& ref : playingAnimations) {
        engine::GameObject* object = ref.Get();
        if (!object) continue;
        InGameAnimationControl* control = ControlOf(object);
        if (control->isPlayed) {
            // A dialogue being read closes with the rest of the sequence.
            if (object->GetComponent<StageDialogue>()) object->SetActive(false);
            continue;
        }
        if (!control->canIgnore) break;
        control->isPlayed = true;
    }
    StopCoroutine(animationRoutine);
    animationRoutine = StartCoroutine(SkipAnimationsCor());
}

engine::Routine GameController::SkipAnimationsCor() {
    const std::vector<engine::Ref<engine::GameObject>> list = playingAnimations;
    for (const auto& ref : list) {
        engine::GameObject* object = ref.Get();
        if (!object) continue;
        if (!ControlOf(object)->isPlayed)
            co_await PlayEndAnimationCor(ref);
        else
            object->SetActive(false);
    }
    animationRoutine = {};
    if (GameUI* ui = gameUI.Get()) ui->EndAnimation();
    RefreshHudVisibility();
    if (auto finished = onAnimationsFinished) finished();
}

void GameController::ClearAnimationLists() {
    if (introAnimations) introAnimations->clear();
    if (MapData* stage = mapData.Get()) {
        stage->listEndAnimation.clear();
        stage->listLoseAnimation.clear();
    }
}

} // namespace game
