#include "game/gameplay/HealthBar.h"

#include "engine/debug/Log.h"
#include "game/core/GameConfig.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/Character.h"
#include "game/songs/MapData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

float HealthBar::Limit(float health, float bound) const {
    const float top = std::max(MAX_HEALTH, 0.0f);
    const float bottom = std::clamp(bound, 0.0f, top);
    return std::clamp(health, bottom, top);
}

float HealthBar::HealthShare() const {
    return MAX_HEALTH > 0 ? currentHealth / MAX_HEALTH : 0.0f;
}

void HealthBar::Awake() {
    if (auto* marker = timeBarTransformPosition.Get()) timeBarPosition = marker->transform()->localPosition();
}

void HealthBar::Start() {
    healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_RATIO);
}

void HealthBar::Init() {
    MAX_HEALTH = static_cast<float>(GameConfig::DEFAULT_MAX_HEALTH);
    currentHealth = Limit(MAX_HEALTH * 0.5f);
    UpdateBar(true);
}

void HealthBar::Reset(MapData* mapData, float controllerMaxHealth) {
    stage_ = mapData;
    float base = static_cast<float>(GameConfig::DEFAULT_MAX_HEALTH);
    if (controllerMaxHealth > 0)
        base = controllerMaxHealth;
    else if (mapData && mapData->maxHealth >= 1)
        base = static_cast<float>(mapData->maxHealth);
    MAX_HEALTH = base * ScoreMultiplierState::GetExtraMultiplier();
    currentHealth = Limit(MAX_HEALTH * 0.5f);
    if (mapData) {
        for (Character* c :
             {mapData->CurrentMyPlayer(), mapData->CurrentOpPlayer(), mapData->CurrentPartnerPlayer()})
            if (c) c->PrepareCharacterIcon();
    }
    UpdateBar(true);
    onUpdateHealthBar.Emit();
}

void HealthBar::Increase(float count) {
    currentHealth = Limit(currentHealth + healthIncreaseRatio * count);
    UpdateBar(false);
    onUpdateHealthBar.Emit();
}

void HealthBar::Decrease(float amount, float floor) {
    // The floor keeps opponent damage from taking the last of the player's health; it never lets
    // health below 0, whatever floor the stage gives (-1 stands for "none").
    const float bound = std::min(std::trunc(currentHealth), floor);
    currentHealth = Limit(currentHealth - amount, bound);
    if (currentHealth <= 0)
        onDie.Emit();
    else
        UpdateBar(false);
    onUpdateHealthBar.Emit();
}

void HealthBar::Decrease(float amount) {
    currentHealth = Limit(currentHealth - amount);
    if (currentHealth <= 0)
        onDie.Emit();
    else
        UpdateBar(false);
    onUpdateHealthBar.Emit();
}

void HealthBar::SetPlayerHealth(float value) {
    currentHealth = Limit(value);
    UpdateBar(false);
    onUpdateHealthBar.Emit();
}

void HealthBar::SetMaxHealth(float value) {
    MAX_HEALTH = std::max(value, 0.0f);
    currentHealth = Limit(currentHealth);
    UpdateBar(true);
}

void HealthBar::RefillFull() {
    currentHealth = Limit(MAX_HEALTH);
    UpdateBar(true);
    onUpdateHealthBar.Emit();
}

void HealthBar::RefillHealth(float percent) {
    ENGINE_LOG_INFO("REFILL HEALTH");
    Increase(std::trunc(MAX_HEALTH * percent / 100.0f));
}

void HealthBar::Copy(const HealthBar& other) {
    MAX_HEALTH = other.MAX_HEALTH;
    currentHealth = Limit(other.currentHealth);
    UpdateBar(true);
}

void HealthBar::ResetHealthIncreaseRatio() {
    healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_RATIO);
}

void HealthBar::ApplyCharacterColors(const Character* /*player*/, const Character* /*opponent*/) {}

void HealthBar::UpdateBar(bool /*immediate*/) {
    if (auto* text = txtHealth.Get())
        text->SetText(std::to_string(static_cast<int>(std::trunc(currentHealth))));
    if (auto* stage = stage_.Get()) ApplyCharacterColors(stage->CurrentMyPlayer(), stage->CurrentOpPlayer());
}

} // namespace game
