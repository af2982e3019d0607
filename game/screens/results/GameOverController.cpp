#include "game/screens/results/GameOverController.h"

#include "engine/debug/Log.h"
#include "engine/input/Input.h"
#include "game/gameplay/GameController.h"
#include "game/screens/results/QivGameResult.h"
#include "game/screens/results/TimeCountDown.h"

namespace game {

void GameOverController::Start() {
    if (auto* button = btnNext.Get()) {
        engine::Ref<GameOverController> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClickNextBtn();
        });
    }
}

void GameOverController::OnEnable() {
    if (!gameObject()->activeInHierarchy()) return;
    shown_ = true;
    GameController* game = GameController::THIS.Get();
    if (game) {
        if (MapData* stage = game->mapData.Get()) stage->DisableAllInGameTextAnimation();
        // The rule reads the game that just ended, not the record of the one before it.
        QivGameResult::PostStoryScore(game->GetTopPercent());
    }
    ENGINE_LOG_INFO("game over screen shown");
    if (auto* count = countDown.Get()) {
        engine::Ref<GameOverController> self(this);
        count->StartRun(static_cast<float>(autoNextSeconds),
                        [self](bool) {
                            if (self && self->shown_) self->OnClickNextBtn();
                        },
                        {});
    }
}

void GameOverController::Update() {
    using engine::input::Input;
    using engine::input::KeyCode;
    if (shown_ && (Input::GetKeyDown(KeyCode::Space))) OnClickNextBtn();
}

void GameOverController::OnClickNextBtn() {
    if (!shown_) return;
    shown_ = false;
    if (auto* count = countDown.Get()) count->Stop();
    gameObject()->SetActive(false);
    ENGINE_LOG_INFO("game over: next");
    if (GameController* game = GameController::THIS.Get()) game->CheckAndShowRevivalPopup();
}

} // namespace game
