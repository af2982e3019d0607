// GameController: judgement, score, combo and accuracy
//   Rating     GetJudgementWindow, JudgeBox, PlayBoxTouchedEffectText, PlayBoxTouchedEffectTextByState
//   Score      GetScoreTouchedBonus, AddScore, updateScore
//   Figures    GetAccuracy, GetPerfectPercent, GetTopPercent, OnUpdateAccuracy
//   Presses    SpawnScoreTextEffect, TruePressButton, HandleEndTouchSuccessNote

#include "engine/debug/Log.h"
#include "engine/services/Haptics.h"
#include "game/core/config/GameConfig.h"
#include "game/core/math/SaturatingAdd.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/events/GameValueChangeEventHandler.h"
#include "game/gameplay/lucky/LuckyItem.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace game {

namespace {

// A share as a percent in hundredths, cut: done in integers, since 39 / 100 in floats lands a
// hair below 0.39 and would lose a hundredth.
std::int64_t HundredthsOfPercent(std::int64_t part, std::int64_t whole) {
    return part * 10000 / whole;
}

// Accuracy in hundredths of a percent: PERFECT counts 4 quarters, GOOD 3, COOL 2, BAD 1, a miss 0.
std::int64_t AccuracyHundredths(int perfect, int good, int cool, int bad, int miss) {
    const std::int64_t n = std::int64_t{perfect} + good + cool + bad + miss;
    if (n == 0) return 10000;
    const std::int64_t quarters =
        4 * std::int64_t{perfect} + 3 * std::int64_t{good} + 2 * std::int64_t{cool} + bad;
    return HundredthsOfPercent(quarters, 4 * n);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rating

float GameController::GetJudgementWindow() const {
    const float rate = baseBoxSpeed > 0 ? boxSpeed / baseBoxSpeed : 1.0f;
    return std::min(GameConfig::MAX_MATCH_AREA, rate);
}

Judgement GameController::JudgeBox(const BoxBase& box) const {
    engine::Transform* line = GetPerfectArea(box.isNoteDownToUp);
    const float d = BoxYAtTouch(box) - (line ? line->position().y : 0.0f);
    const float w = GetJudgementWindow();
    const float distance = std::fabs(d);
    if (distance <= 0.5f * w) return Judgement::PERFECT;
    if (distance <= 0.75f * w) return Judgement::GOOD;
    if (distance <= 0.9f * w) return Judgement::COOL;
    return Judgement::BAD;
}

Judgement GameController::PlayBoxTouchedEffectText(BoxBase& box) {
    const Judgement rating = JudgeBox(box);
    CountRating(rating);
    matchRecorder->CoolCount = coolCount;
    matchRecorder->GoodCount = goodCount;
    matchRecorder->PerfectCount = perfectCount;
    TextScoreBonusEffect* effect = SpawnScoreTextEffect();
    // How early (negative) or late the touch was, in milliseconds, at the touch's own moment; the
    // stage's data offset is not part of it.
    const float musicTime = TouchMusicTime();
    const float offset = musicTime - (box.noteStartTime + MusicController::TimingDelay(noteTimeDelay, 0.0f));
    // Adding 0 turns the -0 of a cut small lateness into 0.
    const std::string offsetText = fmt::format("{}ms", std::trunc(offset * 100000.0f) / 100.0f + 0.0f);
    ENGINE_LOG_DEBUG("[GameController] {} note {:.6f} s lane {} hit at music {:.6f} s ({})",
                     JudgementName(rating), box.noteStartTime, box.lane, musicTime, offsetText);
    ++textEffectOrder;
    if (effect) effect->PlayEffectByState(rating, std::to_string(combo), offsetText, textEffectOrder);
    return rating;
}

void GameController::PlayBoxTouchedEffectTextByState(Judgement rating) {
    CountRating(rating);
    TextScoreBonusEffect* effect = SpawnScoreTextEffect();
    ++textEffectOrder;
    if (effect) effect->PlayEffectByState(rating, std::to_string(combo), "", textEffectOrder);
}

void GameController::CountRating(Judgement rating) {
    switch (rating) {
    case Judgement::PERFECT:
        ++perfectCount;
        break;
    case Judgement::GOOD:
        ++goodCount;
        break;
    case Judgement::COOL:
        ++coolCount;
        break;
    case Judgement::BAD:
        ++badCount;
        break;
    }
    // A BAD is still a hit: every rating raises the combo.
    ++combo;
}

// ---------------------------------------------------------------------------------------------
// Score

int GameController::GetScoreTouchedBonus(Judgement rating) const {
    switch (rating) {
    case Judgement::PERFECT:
        return combo + SCORE_TOUCHED_PERFECT - 1;
    case Judgement::GOOD:
        return SCORE_TOUCHED_GOOD;
    case Judgement::COOL:
        return SCORE_TOUCHED_COOL;
    default:
        return 0;
    }
}

void GameController::AddScore(int points) {
    if (LuckyItemManager* lucky = LuckyItemManager::ins.Get())
        points = static_cast<int>(std::trunc(static_cast<double>(points) * lucky->GetScoreBoost()));
    updateScore(SaturatingAdd(score, points));
}

void GameController::updateScore(int value) {
    LevelController* level = LevelController::ins();
    if (level && level->isBotPlay) return;
    score = value;
    matchRecorder->Score = value;
    RefreshScoreInfo();
}

// ---------------------------------------------------------------------------------------------
// Figures

float GameController::GetAccuracy() const {
    return static_cast<float>(AccuracyHundredths(perfectCount, goodCount, coolCount, badCount, missCount)) /
           100.0f;
}

float GameController::GetPerfectPercent() const {
    if (playerBoxPassCount <= 0) return 0.0f;
    return static_cast<float>(HundredthsOfPercent(perfectCount, playerBoxPassCount)) / 100.0f;
}

int GameController::GetTopPercent() const {
    // 200 - 2 x accuracy - perfect share / 2, cut, with both figures in hundredths: the whole sum
    // is in two-hundredths, and integer division cuts toward zero as the figure does.
    const std::int64_t accuracy = AccuracyHundredths(perfectCount, goodCount, coolCount, badCount, missCount);
    const std::int64_t perfect =
        playerBoxPassCount > 0 ? HundredthsOfPercent(perfectCount, playerBoxPassCount) : 0;
    const std::int64_t top = std::min<std::int64_t>((40000 - 4 * accuracy - perfect) / 200, 99);
    return top < 2 ? 1 : static_cast<int>(top);
}

void GameController::OnUpdateAccuracy() {
    RefreshScoreInfo();
    if (MapData* stage = mapData.Get()) {
        const float accuracy = GetAccuracy();
        for (GameAccuracyHandler* h : stage->gameObject()->GetComponentsInChildren<GameAccuracyHandler>())
            h->OnGameValueChange(accuracy);
    }
}

// ---------------------------------------------------------------------------------------------
// Presses

TextScoreBonusEffect* GameController::SpawnScoreTextEffect() {
    if (!textTouchEffPool) return nullptr;
    // One judgement at a time: quick hits would print over each other into an unreadable block.
    // Hiding returns texts to the pool, so the loop runs over a copy, made in a buffer kept between
    // hits (a hit allocates nothing; a call from inside gets its own).
    static std::vector<SceneObjectPool::Handle> kept;
    std::vector<SceneObjectPool::Handle> shown;
    shown.swap(kept);
    shown.assign(textTouchEffPool->activeObjects().begin(), textTouchEffPool->activeObjects().end());
    for (const auto& handle : shown)
        if (engine::GameObject* other = handle.Get())
            if (auto* effect = other->GetComponent<TextScoreBonusEffect>()) effect->Hide();
    shown.clear();
    if (kept.capacity() < shown.capacity()) kept.swap(shown);
    engine::GameObject* object = textTouchEffPool->GetPooledObject();
    if (!object) {
        // The prewarm may not have made a text yet: make the first one now.
        MapData* stage = mapData.Get();
        engine::GameObject* templ = stage ? stage->textScoreBonusEffect.Get() : nullptr;
        if (!templ && defaultTextScoreBonusEffect) templ = defaultTextScoreBonusEffect->gameObject();
        if (!templ) return nullptr;
        textTouchEffPool->InstantiateIntoPool(templ, JudgementTextParent());
        object = textTouchEffPool->GetPooledObject();
        if (!object) return nullptr;
    }
    object->transform()->SetPosition(scoreTextPosition);
    return object->GetComponent<TextScoreBonusEffect>();
}

engine::Transform* GameController::JudgementTextParent() {
    // The controller stands still; the stage moves and zooms with the camera focus, and would carry
    // the texts off the screen's edge.
    return transform();
}

void GameController::TruePressButton(bool isOpponent) {
    MapData* stage = mapData.Get();
    if (stage && stage->HasVoicePlayer()) {
        Singer* singer = isOpponent ? stage->opPlayer.Get() : stage->myPlayer.Get();
        if (singer && singer->IsVoiceEnabled()) {
            if (!isOpponent) engine::services::Haptics::Pulse(engine::services::HapticPulse::MEDIUM_IMPACT);
            focusElapsed = 0.0f;
            return;
        }
    }
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, 1.0f);
    if (!isOpponent) engine::services::Haptics::Pulse(engine::services::HapticPulse::MEDIUM_IMPACT);
    focusElapsed = 0.0f;
}

void GameController::HandleEndTouchSuccessNote(BoxBase& /*box*/) {}

} // namespace game
