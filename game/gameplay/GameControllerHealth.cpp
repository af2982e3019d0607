// GameController: misses, wrong taps and health
//   Damage     MissNote, MissPressButton, ApplyMissDamage, DecreaseHP, IsUnDying
//   Hits       HandleTouchSuccessNote, HandleMissNote, OnUpdateHealthBar
//   Positions  IsBoxPassTouchArea, IsBoxTouchLine, IsBoxOverLine, isTriggerPerfect,
//              OnBoxTriggerPrefectLine, isTriggerEnterBottom1, isTriggerEnterTop, isTriggerExitBottom1
//   Counters   countBoxPass

#include "game/core/config/GameConfig.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/PreGameOverController.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/gameplay/events/GameValueChangeEventHandler.h"
#include "game/gameplay/lucky/LuckyItem.h"

#include <algorithm>
#include <cmath>

namespace game {

// ---------------------------------------------------------------------------------------------
// Damage

void GameController::MissNote(int lane, int damage, const std::string& tag) {
    // The reason is recorded before the damage, because that damage may empty the health and start
    // the loss, which reads it.
    if (PreGameOverController* replay = PreGameOverController::Instance.Get())
        replay->gameOverReason = GameOverReason::MISS_NOTE;
    ApplyMissDamage(lane, damage, tag);
}

void GameController::MissPressButton(int lane, bool downToUp) {
    // The miss animation plays even for a free tap. The returns below skip only the penalty, so a
    // free tap neither counts as a miss nor breaks the combo.
    PlayTouchAnimMiss(lane, downToUp);
    // Wrong taps are free with the ghost-tap boost or a shielding lucky item.
    if (ScoreMultiplierState::isGhostTapBoost) return;
    if (LuckyItemManager* lucky = LuckyItemManager::ins.Get(); lucky && lucky->IsNotLoseHpWhenTouchWrong())
        return;
    if (PreGameOverController* replay = PreGameOverController::Instance.Get()) {
        replay->gameOverReason = GameOverReason::WRONG_NOTE;
        replay->wrongTouchedLane = lane;
    }
    std::string tag;
    // A wrong tap has no note of its own, so the tag of the player's last hit note picks the
    // singers who react. It stays empty before the first hit.
    if (BoxBase* last = lastHitBox.Get()) tag = last->gameObject()->tag;
    // The fraction is dropped: 7.9 becomes 7.
    ApplyMissDamage(lane, static_cast<int>(std::trunc(damageReceivedWhenPressWrongNote)), tag);
}

void GameController::ApplyMissDamage(int lane, int damage, const std::string& tag) {
    // Emptying the health can end the game and destroy this controller inside the call. The
    // reference shows whether the members below may still be touched.
    engine::Ref<GameController> self(this);
    // A floor of 0 lets a miss empty the health completely.
    DecreaseHP(static_cast<float>(damage), 0);
    if (!self) return;
    if (MapData* stage = mapData.Get())
        for (Singer* c : stage->GetMyPlayer(tag)) c->MissNote(lane);
    // The voice stays silent until a correct press turns it up again in TruePressButton.
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, 0.0f);
    // Reached even when a shield kept the health whole: the miss still lowers the accuracy and
    // ends the combo.
    ++missCount;
    matchRecorder->MissCount = missCount;
    // The PERFECT bonus grows with the combo, so this also takes that bonus back to its start.
    combo = 0;
    RefreshScoreInfo();
    if (onMissOrWrongTapBox.Count() > 0) onMissOrWrongTapBox.Emit(nullptr);
    // Has to follow the raised missCount, which is part of the accuracy.
    OnUpdateAccuracy();
}

void GameController::DecreaseHP(float amount, int minRemain) {
    if (notDie || IsUnDying()) return;
    LuckyItemManager* lucky = LuckyItemManager::ins.Get();
    if (lucky && lucky->IsNotLoseHpWhenMissNote()) return;
    engine::Ref<GameController> self(this);
    if (HealthBar* bar = healthBar.Get()) bar->Decrease(amount, static_cast<float>(minRemain));
    if (!self) return;
    OnUpdateHealthBar();
    // Only real damage brings a lucky star. The manager is fetched again because the damage and
    // the listeners above may have removed it.
    if (amount > 0)
        if (LuckyItemManager* now = LuckyItemManager::ins.Get())
            now->GenerateLuckyItem(LuckyItemType::LuckyStar);
}

bool GameController::IsUnDying() const {
    MusicController* music = musicController.Get();
    // Protection ends exactly when the song reaches unDyingUntil, and without music there is none.
    return music && music->GetCurrentTimePlay() < unDyingUntil;
}

// ---------------------------------------------------------------------------------------------
// Hits

void GameController::HandleTouchSuccessNote(BoxBase& box) {
    // The player's own note heals by 1 and is remembered for the tag of later wrong taps; an
    // opponent's note can only take health.
    if (!box.isOpponent) {
        lastHitBox = &box;
        if (HealthBar* bar = healthBar.Get()) bar->Increase(1);
        OnUpdateHealthBar();
        return;
    }
    MapData* stage = mapData.Get();
    if (stage && stage->enemyDamage > 0)
        if (HealthBar* bar = healthBar.Get()) {
            // Set before the damage: the health bar's death call starts the loss at once.
            if (PreGameOverController* replay = PreGameOverController::Instance.Get())
                replay->gameOverReason = GameOverReason::OP_DAMAGE;
            // Enemy damage of 4 with a ratio of 0.5 takes 2. The stage's minimum is passed along
            // as the floor for this kind of damage.
            bar->Decrease(stage->enemyDamage * heroDamageReceivedRatio,
                          static_cast<float>(stage->minHPRemainWhenEnemyDamage));
        }
}

void GameController::HandleMissNote(BoxBase& /*box*/) {}

void GameController::OnUpdateHealthBar() {
    MapData* stage = mapData.Get();
    HealthBar* bar = healthBar.Get();
    // Written as a negated comparison so that a NaN maximum is turned away along with 0 and
    // negatives before the division.
    if (!stage || !bar || !(bar->MAX_HEALTH > 0)) return;
    const float share = bar->currentHealth / bar->MAX_HEALTH;
    // A listener may change the health again: a nested call finds the buffer taken and makes its own.
    std::vector<GameHealthChangeEventHandler*> listeners;
    listeners.swap(healthListeners_);
    stage->gameObject()->GetComponentsInChildren(listeners);
    for (GameHealthChangeEventHandler* h : listeners) h->OnGameValueChange(share);
    // Emptied before it is put back, so that no listener pointers outlive this call; the memory is
    // kept for the next one.
    listeners.clear();
    healthListeners_.swap(listeners);
}

// ---------------------------------------------------------------------------------------------
// Positions

float GameController::PerfectLineY(bool downToUp) const {
    engine::Transform* line = GetPerfectArea(downToUp);
    // Without a line object the height 0 stands in for it.
    return line ? line->position().y : 0.0f;
}

float GameController::TopEdge(const BoxBase& box) const {
    const float halfBox = GameConfig::BOX_SIZE * 0.5f;
    // The position lies half a box above the note's lower edge. With BOX_SIZE 2, a note of length
    // 6 ends 5 above its position, and one of length 2 or less ends 1 above.
    return box.transform()->position().y + std::max(halfBox, box.sizeY - halfBox);
}

bool GameController::IsBoxPassTouchArea(const BoxBase& box) const {
    engine::GameObject* tapArea = tTapArea.Get();
    if (!tapArea) return false;
    // The top edge decides, so a long note passes only once its tail is through. The margin widens
    // with the judgement window: an edge at 1 with a range of 0.5 and a window of 1.2 counts as
    // 1.6.
    return TopEdge(box) + GameConfig::OUT_BOX_RANGE * GetJudgementWindow() <
           tapArea->transform()->position().y;
}

bool GameController::IsBoxTouchLine(const BoxBase& box) const {
    const float line = PerfectLineY(box.isNoteDownToUp);
    const float y = box.transform()->position().y;
    // Both ends of the range count as touching, and the range does not scale with speed as in
    // IsBoxPassTouchArea.
    return line - GameConfig::OUT_BOX_RANGE <= y && y <= line + GameConfig::OUT_BOX_RANGE;
}

bool GameController::IsBoxOverLine(const BoxBase& box, float margin) const {
    // A larger margin asks the note to be further below: with the line at 0 and a margin of 0.5,
    // it counts from -0.5 down.
    return box.transform()->position().y <= PerfectLineY(box.isNoteDownToUp) - margin;
}

bool GameController::isTriggerPerfect(BoxBase& box) {
    // The result stays true for as long as the note is at or below the line, not just at the
    // crossing.
    if (PerfectLineY(box.isNoteDownToUp) < box.transform()->position().y) return false;
    OnBoxTriggerPrefectLine(box);
    return true;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase& box) {
    // A note already marked must not move the focus or set the tempo a second time.
    if (box.isTriggerPerfect) return;
    // The note before this one went by unhit: the voice stays muted.
    if (BoxBase* previous = box.previousBox.Get(); !box.isTouched && previous && !previous->isTouched)
        if (MusicController* music = musicController.Get())
            if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, 0.0f);
    CheckFocusCharacterChange(box);
    box.OnTriggerPerfect();
    // A bpm of 0 means the note carries no tempo change.
    if (box.boxBaseData.bpm > 0)
        if (MusicController* music = musicController.Get()) music->ChangeBPM(box.boxBaseData.bpm);
}

bool GameController::isTriggerEnterBottom1(const BoxBase& box) const {
    engine::GameObject* bottom = bottom1Transform.Get();
    return bottom && bottom->transform()->localPosition().y >= box.transform()->position().y;
}

bool GameController::isTriggerEnterTop(const BoxBase& box) const {
    engine::GameObject* top = topTransform.Get();
    return top && top->transform()->localPosition().y >= box.transform()->position().y;
}

bool GameController::isTriggerExitBottom1(const BoxBase& box) const {
    engine::GameObject* bottom = bottom1Transform.Get();
    // The whole length must be below the marker: with the marker at -5, a note of length 3 is out
    // from -8 down.
    return bottom && box.sizeY <= bottom->transform()->localPosition().y - box.transform()->position().y;
}

// ---------------------------------------------------------------------------------------------
// Counters

void GameController::countBoxPass(bool isPlayerBox) {
    ++boxPassCount;
    // The player's count is the whole against which GetPerfectPercent and GetTopPercent measure
    // PERFECT hits, so opponent notes must stay out of it.
    if (isPlayerBox) ++playerBoxPassCount;
}

} // namespace game
