// GameController: judgement, score, combo and accuracy
//   Rating     GetJudgementWindow, JudgeBox, PlayBoxTouchedEffectText, PlayBoxTouchedEffectTextByState
//   Score      GetScoreTouchedBonus, AddScore, updateScore
//   Figures    GetAccuracy, GetPerfectPercent, GetTopPercent, OnUpdateAccuracy
//   Presses    SpawnScoreTextEffect, TruePressButton, HandleEndTouchSuccessNote

#include "game/core/GameConfig.h"
#include "game/core/SaturatingAdd.h"
#include "game/gameplay/BoxBase.h"
#include "game/gameplay/GameController.h"
#include "game/songs/LevelController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

// Percent with two decimals, cut (never rounded up).
float TruncatedPercent(float share) {
    return std::trunc(share * 10000.0f) / 100.0f;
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
    const float d = box.transform()->position().y - (line ? line->position().y : 0.0f);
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
    // How early (negative) or late the touch was, in milliseconds; the stage's data offset is not
    // part of it.
    MusicController* music = musicController.Get();
    const float musicTime = music ? music->GetCurrentTimePlay() : 0.0f;
    const float offset = musicTime - (box.noteStartTime + GameConfig::MUSIC_TIME_OFFSET +
                                      GameConfig::DEFAULT_TIME_OFFSET + noteTimeDelay / 1000.0f);
    const std::string offsetText = fmt::format("{}ms", std::trunc(offset * 100000.0f) / 100.0f);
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
    // The lucky-item manager is not part of this build, so no score boost applies.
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
    const int n = perfectCount + goodCount + coolCount + badCount + missCount;
    if (n == 0) return 100.0f;
    const float weighted = static_cast<float>(perfectCount) + 0.75f * static_cast<float>(goodCount) +
                           0.5f * static_cast<float>(coolCount) + 0.25f * static_cast<float>(badCount);
    return TruncatedPercent(weighted / static_cast<float>(n));
}

float GameController::GetPerfectPercent() const {
    if (playerBoxPassCount == 0) return 0.0f;
    return TruncatedPercent(static_cast<float>(perfectCount) / static_cast<float>(playerBoxPassCount));
}

int GameController::GetTopPercent() const {
    const float accuracy = GetAccuracy();
    const float perfectShare = GetPerfectPercent() * 0.5f;
    int top = static_cast<int>(std::trunc(200.0f - 2.0f * accuracy - perfectShare));
    top = std::min(top, 99);
    return top < 2 ? 1 : top;
}

void GameController::OnUpdateAccuracy() {
    // Stages carry no accuracy handlers in this build; the HUD shows the figure.
    RefreshScoreInfo();
}

// ---------------------------------------------------------------------------------------------
// Presses

TextScoreBonusEffect* GameController::SpawnScoreTextEffect() {
    if (!textTouchEffPool) return nullptr;
    engine::GameObject* object = textTouchEffPool->GetPooledObject();
    if (!object) {
        // The prewarm may not have made a text yet: make the first one now.
        MapData* stage = mapData.Get();
        engine::GameObject* templ = stage ? stage->textScoreBonusEffect.Get() : nullptr;
        if (!templ && defaultTextScoreBonusEffect) templ = defaultTextScoreBonusEffect->gameObject();
        if (!templ) return nullptr;
        textTouchEffPool->InstantiateIntoPool(templ, stage ? stage->transform() : transform());
        object = textTouchEffPool->GetPooledObject();
        if (!object) return nullptr;
    }
    object->transform()->SetPosition(scoreTextPosition);
    return object->GetComponent<TextScoreBonusEffect>();
}

void GameController::TruePressButton(bool isOpponent) {
    MapData* stage = mapData.Get();
    if (stage && stage->HasVoicePlayer()) {
        Character* singer = isOpponent ? stage->opPlayer.Get() : stage->myPlayer.Get();
        if (singer && singer->IsVoiceEnabled()) {
            focusElapsed = 0.0f;
            return;
        }
    }
    if (MusicController* music = musicController.Get())
        if (MusicPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, 1.0f);
    // Haptics: the desktop stand-in has no pulse to give.
    focusElapsed = 0.0f;
}

void GameController::HandleEndTouchSuccessNote(BoxBase& /*box*/) {}

} // namespace game
