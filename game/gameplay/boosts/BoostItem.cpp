/*
 * Runs a boost button from display to reward. Start hides the object if the current level doesn't
 * offer the boost, otherwise fills in the label and the in-use mark and hooks up the click. A
 * click asks AdsManager for a rewarded ad, whose callbacks lead to OnActive or OnFailed. The
 * unlocked state is not kept in the item but in the static flags of ScoreMultiplierState, reached
 * through Flag.
 */
#include "game/gameplay/boosts/BoostItem.h"

#include "engine/debug/Log.h"
#include "game/core/analytics/AnalyticsEventNames.h"
#include "game/core/analytics/AnalyticsHub.h"
#include "game/core/config/GameConfig.h"
#include "game/core/modes/GameMode.h"
#include "game/core/text/TextTranslator.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/flow/AdsManager.h"
#include "game/presentation/flow/ToastManager.h"
#include "game/songs/LevelController.h"

#include <fmt/format.h>

namespace game {

// These strings go into the analytics event that OnActive logs, so changing one changes what is
// reported.
const char* BoostItem::Name(BoostType type) {
    switch (type) {
    case BoostType::Health:
        return "Health";
    case BoostType::SpeedDown:
        return "SpeedDown";
    case BoostType::SpeedUp:
        return "SpeedUp";
    case BoostType::GhostTap:
        return "GhostTap";
    case BoostType::LuckyStar:
        return "LuckyStar";
    }
    return "Health";
}

// Returns a reference so that the same switch serves reading (Start, OnBtnClick) and setting
// (OnActive). Health, and a value outside the enum, ends at isHealthBoost.
bool& BoostItem::Flag() const {
    switch (boostType) {
    case BoostType::SpeedDown:
        return ScoreMultiplierState::isSpeedDownBoost;
    case BoostType::SpeedUp:
        return ScoreMultiplierState::isSpeedUpBoost;
    case BoostType::GhostTap:
        return ScoreMultiplierState::isGhostTapBoost;
    case BoostType::LuckyStar:
        return ScoreMultiplierState::isLuckyStarBoost;
    case BoostType::Health:
        break;
    }
    return ScoreMultiplierState::isHealthBoost;
}

// Only GhostTap and LuckyStar depend on the level; without a LevelController they count as
// offered.
bool BoostItem::IsOffered() const {
    LevelController* level = LevelController::ins();
    switch (boostType) {
    case BoostType::GhostTap:
        return !level || level->HasGhostTappingItem();
    case BoostType::LuckyStar:
        return !level || level->HasLuckyStarBoostItem();
    default:
        return true;
    }
}

void BoostItem::Start() {
    // Returning here also leaves the click listener unattached.
    if (!IsOffered()) {
        gameObject()->SetActive(false);
        return;
    }
    if (auto* text = txtInfo.Get()) {
        float factor = 0.0f;
        if (boostType == BoostType::Health) factor = GameConfig::HEALTH_BOOST_MULTIPLIER;
        if (boostType == BoostType::SpeedDown) factor = GameConfig::SPEED_DOWN_MULTIPLIER;
        if (boostType == BoostType::SpeedUp) factor = GameConfig::SPEED_UP_MULTIPLIER;
        // GhostTap and LuckyStar leave the factor at 0, so their label keeps its own text. A
        // factor of 1.5 would read "x1.5".
        if (factor != 0.0f) text->SetText(fmt::format("x{}", factor));
    }
    if (auto* mark = gInUse.Get()) mark->SetActive(Flag());
    engine::Ref<BoostItem> self(this);
    if (auto* b = button.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnBtnClick();
        });
}

void BoostItem::OnBtnClick() {
    // A boost already unlocked must not cost the player another ad.
    if (Flag()) return;
    engine::Ref<BoostItem> self(this);
    auto fail = [self] {
        if (self) self->OnFailed();
    };
    // The ad can outlast this button, so each callback holds a Ref and does nothing once the item
    // is gone.
    AdsManager::Instance().ShowRewardedAd(
        [self] {
            if (self) self->OnActive();
        },
        fail, fail, true);
}

void BoostItem::OnActive() {
    if (auto* mark = gInUse.Get()) mark->SetActive(true);
    Flag() = true;
    LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    AnalyticsHub::Instance().GameEvents().LogDesignEvent(
        AnalyticsEventNames::BoostItem(Name(boostType), song ? song->id : std::string()));
}

// Leaves the flag as it is, so the player can press again for another try. The message falls back
// to English when there is no translator.
void BoostItem::OnFailed() {
    if (auto* mark = gInUse.Get()) mark->SetActive(false);
    const std::string fallback = "No ads or network is not available, please try again later";
    TextTranslator* translator = TextTranslator::Instance();
    const std::string text =
        translator ? translator->GetCurrentLanguageText("text_3001", fallback) : fallback;
    if (showToast)
        showToast(text);
    else
        ToastManager::Instance()->showToast(text);
}

} // namespace game
