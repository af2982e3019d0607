/*
 * Takes the screen from its enabling to the revive offer. OnEnable sets two flags and either hides
 * the built-in pieces or starts the slide. Update uses up announce_ to raise onShown once per
 * showing, while shown_ lets only the first Next click or Space through. The way out is Leave,
 * reached directly or through a coroutine that first gives the stage's own animation its second.
 */
#include "game/screens/results/GameOverController.h"

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/GameController.h"
#include "game/screens/results/QivGameResult.h"

namespace game {

bool GameOverController::HasCustomAnimation() {
    GameController* game = GameController::THIS.Get();
    MapData* stage = game ? game->mapData.Get() : nullptr;
    return stage && stage->animCustomGameOver;
}

void GameOverController::Start() {
    if (auto* button = btnNext.Get()) {
        engine::Ref<GameOverController> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClickNextBtn();
        });
    }
}

void GameOverController::OnEnable() {
    // Under an inactive parent nothing is armed: no flag is set and no score is posted.
    if (!gameObject()->activeInHierarchy()) return;
    shown_ = true;
    announce_ = true;
    GameController* game = GameController::THIS.Get();
    if (HasCustomAnimation()) {
        // The list may hold this screen's own object; switching that off would close the screen
        // just opened.
        for (const auto& piece : listGameOverObject)
            if (engine::GameObject* go = piece.Get(); go && go != gameObject()) go->SetActive(false);
    } else {
        SlideCharacterIn();
    }
    if (game) {
        if (MapData* stage = game->mapData.Get()) stage->DisableAllInGameTextAnimation();
        // The rule reads the game that just ended, not the record of the one before it.
        QivGameResult::PostStoryScore(game->GetTopPercent());
    }
    ENGINE_LOG_INFO("game over screen shown{}", HasCustomAnimation() ? " (the stage's own animation)" : "");
}

void GameOverController::OnDisable() {
    if (engine::gfx::SpriteRenderer* sprite = charSprite.Get()) sprite->gameObject()->SetActive(false);
}

void GameOverController::SlideCharacterIn() {
    engine::gfx::SpriteRenderer* sprite = charSprite.Get();
    if (!sprite) return;
    engine::Transform* picture = sprite->transform();
    sprite->gameObject()->SetActive(true);
    // A tween left from an earlier showing would keep pulling the picture away from its new start.
    engine::tween::KillAll(picture);
    picture->SetPosition(charPosStart);
    engine::Transform* next = btnNext ? btnNext->transform() : nullptr;
    if (next) {
        engine::tween::KillAll(next);
        // Next stays at size zero during the slide and reaches 0.6 after 1 + 0.5 seconds; Space
        // works before that.
        next->SetLocalScale({0, 0, 0});
    }
    engine::Ref<engine::ui::Button> button = btnNext;
    engine::tween::Move(picture, {0, 0, charPosStart.z}, SLIDE_SECONDS).OnComplete([button] {
        if (engine::ui::Button* b = button.Get())
            engine::tween::Scale(b->transform(), NEXT_SCALE, NEXT_GROW_SECONDS);
    });
}

void GameOverController::Update() {
    using engine::input::Input;
    using engine::input::KeyCode;
    if (announce_) {
        announce_ = false;
        onShown.Invoke();
    }
    if (shown_ && Input::GetKeyDown(KeyCode::Space)) OnClickNextBtn();
}

void GameOverController::OnClickNextBtn() {
    // Cleared before anything else, so a second press during the "Confirm" second cannot start
    // another way out.
    if (!shown_) return;
    shown_ = false;
    ENGINE_LOG_INFO("game over: next");
    engine::anim::Animator* custom = animator.Get();
    if (HasCustomAnimation() && custom) {
        custom->SetTrigger("Confirm");
        // Started on the game controller: this screen hides before the second is over.
        if (GameController* game = GameController::THIS.Get()) {
            game->StartCoroutine(ConfirmThenLeave());
            return;
        }
    }
    Leave();
}

engine::Routine GameOverController::ConfirmThenLeave() {
    engine::Ref<GameOverController> self(this);
    co_await engine::Seconds{CONFIRM_SECONDS};
    // The screen may be destroyed during the wait, so it is tested before its members are used.
    if (!self) co_return;
    self->Leave();
    GameController* game = GameController::THIS.Get();
    MapData* stage = game ? game->mapData.Get() : nullptr;
    if (engine::GameObject* custom = stage ? stage->animCustomGameOver.Get() : nullptr)
        custom->SetActive(false);
}

void GameOverController::Leave() {
    gameObject()->SetActive(false);
    if (GameController* game = GameController::THIS.Get()) game->CheckAndShowRevivalPopup();
}

} // namespace game
