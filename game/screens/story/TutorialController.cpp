/*
 * Teaches play by stopping the game and showing hints. Update connects to the game controller and
 * then watches the notes near the line each frame, while two signal handlers react to touches and
 * misses. Each hint pauses the game, sets currentHint and, except for the hand on a short note,
 * opens a dialogue. ResumeAndClear ends the pause, called from a touch or from the dialogue's end.
 * IS_SHOW_OP_NOTE_IN_TUTORIAL, reset in Start, holds the opponent hint back until a touch has
 * answered a hint.
 */
#include "game/screens/story/TutorialController.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/GameStatic.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/screens/story/Dialog.h"
#include "game/songs/LevelController.h"

namespace game {
namespace {
constexpr int ICON_ON_TOP = 200;

// Copies the boxes into a list of its own, so the caller's loop does not run over the live pool
// while it pauses the game and opens hints.
std::vector<BoxBase*> BoxesIn(const std::shared_ptr<SceneObjectPool>& pool) {
    std::vector<BoxBase*> boxes;
    if (!pool) return boxes;
    for (const auto& handle : pool->activeObjects())
        if (engine::GameObject* object = handle.Get(); object && object->activeInHierarchy())
            if (auto* box = object->GetComponent<BoxBase>()) boxes.push_back(box);
    return boxes;
}
} // namespace

// The registered controller wins, then the one already connected to; the scene is searched only
// while there is neither.
GameController* TutorialController::Game() const {
    GameStatic* statics = GameStatic::ins.Get();
    if (GameController* registered = statics ? statics->gameController.Get() : nullptr) return registered;
    return connectedTo_ ? connectedTo_.Get() : engine::FindObjectOfType<GameController>();
}

void TutorialController::Start() {
    GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL = 0;
}

// Runs every frame but connects only once, as connectedTo_ stops later calls. The handlers hold
// this component by Ref and do nothing once it is gone.
void TutorialController::Connect() {
    GameController* game = Game();
    if (!game || connectedTo_) return;
    engine::Ref<TutorialController> self(this);
    touchConnection_ = game->onTouchBox.Connect([self](BoxBase* box) {
        if (self) self->OnTouchBox(box);
    });
    missConnection_ = game->onMissOrWrongTapBox.Connect([self](BoxBase* box) {
        if (self) self->OnMissOrWrongTap(box);
    });
    connectedTo_ = game;
}

void TutorialController::OnDestroy() {
    if (GameController* game = connectedTo_.Get()) {
        game->onTouchBox.Disconnect(touchConnection_);
        game->onMissOrWrongTapBox.Disconnect(missConnection_);
    }
}

engine::GameObject* TutorialController::CreateHint(const char* name, float x) {
    auto templ = engine::res::Resources::Load<engine::res::Template>(name);
    engine::GameObject* hint = templ ? templ->Instantiate() : nullptr;
    if (!hint) {
        ENGINE_LOG_WARN("tutorial: no hint template {}", name);
        return nullptr;
    }
    GameController* game = Game();
    const engine::GameObject* tapArea = game ? game->tTapArea.Get() : nullptr;
    // The hint takes its height from the tap area, or 0 without one; only x comes from the caller.
    const float y = tapArea ? tapArea->transform()->position().y : 0.0f;
    hint->transform()->SetPosition({x, y, 0});
    ENGINE_LOG_INFO("tutorial: hint {}", name);
    return hint;
}

void TutorialController::OpenHintDialogue(const char* name, std::function<void()> onEnd) {
    auto templ = engine::res::Resources::Load<engine::res::Template>(name);
    engine::GameObject* object = templ ? templ->Instantiate() : nullptr;
    Dialog* dialog = object ? object->GetComponentInChildren<Dialog>(true) : nullptr;
    if (!dialog) {
        ENGINE_LOG_WARN("tutorial: the hint {} has no dialogue", name);
        // A missing dialogue counts as one that ended at once, so the caller's callback still
        // resumes the paused game.
        if (onEnd) onEnd();
        return;
    }
    dialog->Load("", std::move(onEnd));
}

void TutorialController::ResumeAndClear() {
    if (GameController* game = Game()) game->ResumeTutorial();
    // The hint may be empty, when its template was missing or it is already gone; the game resumes
    // all the same.
    if (engine::GameObject* hint = currentHint.Get()) engine::Destroy(hint);
    currentHint = {};
}

void TutorialController::Update() {
    // The stage wakes before the scene registers its game controller.
    Connect();
    GameController* game = Game();
    if (!game) return;
    // Hints wait for the player's touch: in automatic or bot play nobody would give it.
    const LevelController* level = LevelController::ins();
    if (GameConfig::IS_AUTO_PLAY || (level && level->isBotPlay)) return;
    const GameState state = game->gameState;
    if (state == GameState::PREPARING || state == GameState::PAUSE || state == GameState::PAUSE_TUTORIAL)
        return;
    engine::Ref<TutorialController> self(this);

    for (BoxBase* box : BoxesIn(game->boxSquarePool)) {
        // Once a hint has paused the game the loop stops, so that a second one does not overwrite
        // currentHint.
        if (game->gameState == GameState::PAUSE_TUTORIAL) break;
        // No flag limits this hint: it comes back for each untouched short note of the player that
        // gets this far past the line. It has no dialogue, so only a touch, through OnTouchBox,
        // resumes the game.
        if (!box->isTouched && !box->isOpponent &&
            game->IsBoxOverLine(*box, 0.5f * GameConfig::OUT_BOX_RANGE)) {
            game->PauseTutorial();
            currentHint = CreateHint(HAND, box->transform()->position().x);
        } else if (!isOpponentHintShown && GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL >= 1 && box->isOpponent &&
                   game->IsBoxTouchLine(*box)) {
            isOpponentHintShown = true;
            game->PauseTutorial();
            currentHint = CreateHint(WARNING, box->transform()->position().x);
            engine::gfx::SpriteRenderer* icon = box->icon.Get();
            const int oldOrder = icon ? icon->sortingOrder : 0;
            // Raised before the dialogue opens, because with a missing dialogue the callback runs
            // at once and has to find the order already changed. The callback puts the old order
            // back, since the box belongs to a pool and its icon could otherwise stay at 200.
            if (icon) icon->sortingOrder = ICON_ON_TOP;
            engine::Ref<engine::gfx::SpriteRenderer> iconRef(icon);
            OpenHintDialogue(OPPONENT_NOTE, [self, iconRef, oldOrder] {
                if (engine::gfx::SpriteRenderer* i = iconRef.Get()) i->sortingOrder = oldOrder;
                if (self) self->ResumeAndClear();
            });
        }
    }
    if (isLongNoteHintShown || game->gameState == GameState::PAUSE_TUTORIAL) return;
    for (BoxBase* box : BoxesIn(game->boxSquareLongPool)) {
        if (box->isTouched || box->isOpponent || !game->IsBoxTouchLine(*box)) continue;
        // Set before the dialogue opens, so the hint is given once per controller even if the
        // callback resumes the game at once.
        isLongNoteHintShown = true;
        game->PauseTutorial();
        currentHint = CreateHint(HAND, box->transform()->position().x);
        OpenHintDialogue(LONG_NOTE, [self] {
            if (self) self->ResumeAndClear();
        });
        break;
    }
}

// Touches count only while a hint holds the game. The first one that does lets the opponent hint
// appear from then on.
void TutorialController::OnTouchBox(BoxBase*) {
    GameController* game = Game();
    if (!game || game->gameState != GameState::PAUSE_TUTORIAL) return;
    ResumeAndClear();
    GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL = 1;
}

void TutorialController::OnMissOrWrongTap(BoxBase*) {
    GameController* game = Game();
    // Only a miss during PLAYING opens the hint, so it cannot land on top of another hint, and
    // only the first such miss does.
    if (!game || game->gameState != GameState::PLAYING || isMissHintShown) return;
    isMissHintShown = true;
    game->PauseTutorial();
    // Placed at x 0 rather than at a note, as the box of the signal is not used. It is set before
    // the dialogue opens, so that a callback run at once can already clear it.
    currentHint = CreateHint(WARNING, 0.0f);
    engine::Ref<TutorialController> self(this);
    OpenHintDialogue(WRONG_TAP, [self] {
        if (self) self->ResumeAndClear();
    });
}

} // namespace game
