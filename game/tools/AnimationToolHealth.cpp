// Stage operations on health, the damage rules and the score.
//   Hero's health   ChangeHeroHealth(HasMinHp), ChangeHeroHealthPercent(HasMinHp), ChangeMainPlayerHealth,
//                   ChangeMainPlayerHealthPercent, SetPlayerHealth, SetPlayerMaxHealth,
//                   Change/ResetHealthIncreaseRatio, ChangePlayerHealth2, SetPlayerHealth2
//   Damage rules    Change/ResetHPReduceWhenPressWrongNote, Change/ResetHPReduceWhenMissNote,
//                   Change/ResetHpBonusByLongNoteRatio, ChangeEnemyDamage, ChangeMinHPRemainWhenEnemyDamage,
//                   ChangeCustomGameOver
//   Score           AddGameScore
//
// The hero-health operations marked guarded leave health alone in the modes whose health is not
// the song's (LevelController::IsIgnoreHealthChangeFromTool): a stage made for the standard game
// is shared with them.

#include "engine/core/Transform.h"
#include "engine/debug/Log.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PlayerHealth2.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/songs/LevelController.h"
#include "game/tools/AnimationEventRegistry.h"
#include "game/tools/AnimationEventText.h"

#include <cmath>

namespace game {

namespace {
using Kind = AnimationEventArgKind;

// Without a level controller the sides count as not swapped.
bool Swapped() {
    LevelController* level = LevelController::ins();
    return level && level->isSwapCharacter;
}

// Without a level controller nothing is guarded and health changes go through.
bool Guarded() {
    LevelController* level = LevelController::ins();
    return level && level->IsIgnoreHealthChangeFromTool();
}

// Falls back to normal without a level controller, so the reset operations still have a difficulty
// to pass on.
int Difficulty() {
    LevelController* level = LevelController::ins();
    return level ? static_cast<int>(level->gameDifficultMode) : static_cast<int>(GameDifficulty::normal);
}

// A clip that heals or hurts takes back a game-over cause recorded before it.
void ClearGameOverReason() {
    if (PreGameOverController* replay = PreGameOverController::Instance.Get())
        replay->gameOverReason = GameOverReason::NONE;
}

// The hero's side as the stage sees it: with the sides swapped, a rise of the stage's hero health
// is a fall of the player's.
void ChangeHeroHealth(GameController& game, float delta, int floor) {
    // Returning here leaves both the health and the recorded game-over cause as they were.
    if (Guarded()) return;
    const bool swapped = Swapped();
    // Judged on the stage's own sign, before the flip below, so that the damage ratio scales only
    // what hurts the player. With the sides swapped, a delta of +10 and a ratio of 0.5, the change
    // hurts, becomes 5, then -5, and DecreaseHP gets 5. Not swapped, +10 is a heal: it stays
    // unscaled and DecreaseHP gets -10.
    const bool hurts = swapped ? delta > 0 : delta < 0;
    if (hurts) delta *= game.heroDamageReceivedRatio;
    if (swapped) delta = -delta;
    // Taken before DecreaseHP and tested after it: the cause is cleared only if the controller
    // outlived the call, and `game` is not touched again.
    engine::Ref<GameController> self(&game);
    game.DecreaseHP(-delta, floor);
    if (self) ClearGameOverReason();
}

void ChangeHeroHealthPercent(GameController& game, float fraction, int floor) {
    if (Guarded()) return;
    HealthBar* bar = game.healthBar.Get();
    if (!bar) return;
    // A share of the current health, not of the maximum. At 80 health a fraction of 0.25 gives 20:
    // DecreaseHP gets -20, a heal, or 20, a loss, when the sides are swapped. A negative fraction
    // turns both round.
    const float v = bar->currentHealth * fraction;
    engine::Ref<GameController> self(&game);
    game.DecreaseHP(Swapped() ? v : -v, floor);
    if (self) ClearGameOverReason();
}

// Works on the player's own health whichever side is played, so the sign is never flipped for
// swapped sides. It also leaves the game-over cause alone, unlike the hero forms.
void ChangeMainPlayerHealth(GameController& game, float delta) {
    if (Guarded()) return;
    if (delta < 0) delta *= game.heroDamageReceivedRatio;
    game.DecreaseHP(-delta, -1);
}

// Read when the event fires, so a floor set earlier in the song by
// ChangeMinHPRemainWhenEnemyDamage counts. Without a stage it gives -1, the value the forms
// without a floor pass.
int StageFloor(const AnimationEventCall& c) {
    return c.stage ? c.stage->minHPRemainWhenEnemyDamage : -1;
}
} // namespace

// Fills the table with operations that capture nothing: each looks up the health bar, the second
// health or the stage when its event fires. One that is absent at that moment makes the operation
// do nothing, and one replaced in play is picked up without registering again.
void AddHealthOperations(AnimationEventRegistry& r) {
    // Hero's health ------------------------------------------------------------------------------
    r.Add("ChangeHeroHealth", Kind::FLOAT,
          [](const AnimationEventCall& c) { ChangeHeroHealth(c.game, ArgNumber(c.arg), -1); });
    r.Add("ChangeHeroHealthHasMinHp", Kind::FLOAT,
          [](const AnimationEventCall& c) { ChangeHeroHealth(c.game, ArgNumber(c.arg), StageFloor(c)); });
    r.Add("ChangeHeroHealthPercent", Kind::FLOAT,
          [](const AnimationEventCall& c) { ChangeHeroHealthPercent(c.game, ArgNumber(c.arg), -1); });
    r.Add("ChangeHeroHealthPercentHasMinHp", Kind::FLOAT, [](const AnimationEventCall& c) {
        ChangeHeroHealthPercent(c.game, ArgNumber(c.arg), StageFloor(c));
    });
    // This name has a float form and an int form, and the argument's type picks between them. That
    // is why each reads its own field directly instead of going through ArgNumber.
    r.Add("ChangeMainPlayerHealth", Kind::FLOAT,
          [](const AnimationEventCall& c) { ChangeMainPlayerHealth(c.game, c.arg.floatValue); });
    r.Add("ChangeMainPlayerHealth", Kind::INT, [](const AnimationEventCall& c) {
        // The int form keeps whole health points: the scaled damage is truncated.
        float delta = static_cast<float>(c.arg.intValue);
        // Truncation goes towards zero, so the player loses the smaller whole number: -5 at a
        // ratio of 0.5 is -2.5, becomes -2, and DecreaseHP gets 2. Heals are whole already and
        // skip this.
        if (delta < 0) delta = std::trunc(delta * c.game.heroDamageReceivedRatio);
        if (Guarded()) return;
        c.game.DecreaseHP(-delta, -1);
    });
    // The argument is the factor that remains, not a change: at 80 health, 0.5 sets 40 and 1
    // changes nothing. ChangeHeroHealthPercent with 0.5 would instead ask for 40 more.
    r.Add("ChangeMainPlayerHealthPercent", Kind::FLOAT, [](const AnimationEventCall& c) {
        if (HealthBar* bar = c.game.healthBar.Get())
            bar->SetPlayerHealth(bar->currentHealth * ArgNumber(c.arg));
    });
    r.Add("SetPlayerHealth", Kind::FLOAT, [](const AnimationEventCall& c) {
        if (HealthBar* bar = c.game.healthBar.Get()) bar->SetPlayerHealth(ArgNumber(c.arg));
    });
    r.Add("SetPlayerMaxHealth", Kind::FLOAT, [](const AnimationEventCall& c) {
        if (HealthBar* bar = c.game.healthBar.Get()) bar->SetMaxHealth(ArgNumber(c.arg));
    });
    r.Add("ChangeHealthIncreaseRatio", Kind::FLOAT, [](const AnimationEventCall& c) {
        if (HealthBar* bar = c.game.healthBar.Get()) bar->ChangeHealthIncreaseRatio(ArgNumber(c.arg));
    });
    r.Add("ResetHealthIncreaseRatio", Kind::NONE, [](const AnimationEventCall& c) {
        if (HealthBar* bar = c.game.healthBar.Get()) bar->ResetHealthIncreaseRatio();
    });
    r.Add("ChangePlayerHealth2", Kind::INT, [](const AnimationEventCall& c) {
        if (PlayerHealth2* second = PlayerHealth2::ins.Get()) second->Change(c.arg.intValue);
    });
    r.Add("SetPlayerHealth2", Kind::INT, [](const AnimationEventCall& c) {
        if (PlayerHealth2* second = PlayerHealth2::ins.Get()) second->SetHP(c.arg.intValue);
    });

    // Damage rules -------------------------------------------------------------------------------
    r.Add("ChangeHPReduceWhenPressWrongNote", Kind::FLOAT,
          [](const AnimationEventCall& c) { c.game.damageReceivedWhenPressWrongNote = ArgNumber(c.arg); });
    // The difficulty is looked up when the event fires, so the reset follows the level being
    // played, not the one present at registration.
    r.Add("ResetHPReduceWhenPressWrongNote", Kind::NONE,
          [](const AnimationEventCall& c) { c.game.ResetHPReduceWhenPressWrongNote(Difficulty()); });
    r.Add("ChangeHPReduceWhenMissNote", Kind::FLOAT,
          [](const AnimationEventCall& c) { c.game.damageReceivedWhenMissNote = ArgNumber(c.arg); });
    r.Add("ResetHPReduceWhenMissNote", Kind::NONE,
          [](const AnimationEventCall& c) { c.game.ResetHpReduceWhenMissNote(Difficulty()); });
    r.Add("ChangeHpBonusByLongNoteRatio", Kind::FLOAT,
          [](const AnimationEventCall& c) { c.game.hpBonusByLongNoteRatio = ArgNumber(c.arg); });
    // A ratio of 1 is the neutral value, so this reset needs no difficulty.
    r.Add("ResetHpBonusByLongNoteRatio", Kind::NONE,
          [](const AnimationEventCall& c) { c.game.hpBonusByLongNoteRatio = 1.0f; });
    r.Add("ChangeEnemyDamage", Kind::FLOAT, [](const AnimationEventCall& c) {
        if (c.stage) c.stage->enemyDamage = ArgNumber(c.arg);
    });
    // Stored on the stage, where StageFloor reads it for the HasMinHp operations that fire later.
    r.Add("ChangeMinHPRemainWhenEnemyDamage", Kind::INT, [](const AnimationEventCall& c) {
        if (c.stage) c.stage->minHPRemainWhenEnemyDamage = c.arg.intValue;
    });
    r.Add("ChangeCustomGameOver", Kind::STAGE_OBJECT, [](const AnimationEventCall& c) {
        if (!c.stage) return;
        engine::Transform* at = c.stage->transform()->Find(c.arg.stringValue);
        // A path that does not resolve keeps the game-over object set before, rather than clearing
        // it.
        if (!at) {
            ENGINE_LOG_WARN("stage event ChangeCustomGameOver: no object '{}' on the stage",
                            c.arg.stringValue);
            return;
        }
        c.stage->animCustomGameOver = engine::Ref<engine::GameObject>(at->gameObject());
    });

    // Score --------------------------------------------------------------------------------------
    r.Add("AddGameScore", Kind::FLOAT, [](const AnimationEventCall& c) {
        // The float form multiplies the score and drops the fraction: 1000 with 1.5 passes 1500.
        // The int form below adds instead: 1000 with 50 passes 1050. A stage must therefore write
        // the argument in the kind it means.
        c.game.updateScore(static_cast<int>(static_cast<float>(c.game.score) * c.arg.floatValue));
    });
    r.Add("AddGameScore", Kind::INT,
          [](const AnimationEventCall& c) { c.game.updateScore(c.game.score + c.arg.intValue); });
}

} // namespace game
