/*
 * Keeps health between 0 and MAX_HEALTH and shows it as a filled bar, an icon slider, a number and
 * two character icons. A new health value passes through Limit, and UpdateBar then starts the
 * tweens and takes icons and colours from the stage stored by Reset. Without a stage, the bar and
 * number still work but icons and colours stay as they are. Listeners hear of health through
 * onUpdateHealthBar and onDie; Init, SetMaxHealth and Copy redraw without emitting either.
 */
#include "game/gameplay/HealthBar.h"

#include "engine/debug/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/gameplay/ScoreMultiplierState.h"
#include "game/presentation/ImageAnimate.h"
#include "game/songs/MapData.h"
#include "game/songs/Singer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {
enum class IconKind { NORMAL, WINNING, LOSING };

// Gives an empty sprite for an empty path or a failed load; callers test for it and keep the
// picture they have.
engine::gfx::Sprite LoadIcon(const std::string& path) {
    if (path.empty()) return {};
    auto texture = engine::gfx::TextureCache::Load(path);
    return texture ? engine::gfx::Sprite::FromTexture(texture) : engine::gfx::Sprite{};
}

/// Shows a character's icon of a kind; a character without it keeps the icon shown now. `shown`
/// names the file shown, so that the same icon is not looked up again on every hit.
void ShowIcon(engine::ui::Image* icon, ImageAnimate* animate, const Singer& who, IconKind kind,
              std::string& shown) {
    const std::vector<std::string>& animated = kind == IconKind::WINNING  ? who.iconFullAnimated
                                               : kind == IconKind::LOSING ? who.iconDieAnimated
                                                                          : who.iconAnimated;
    const std::string& still = kind == IconKind::WINNING  ? who.iconFull
                               : kind == IconKind::LOSING ? who.iconDie
                                                          : who.icon;
    // With an animator, the first frame's path stands for the whole list, and the still path
    // stands in when the list is empty.
    const std::string& file = animate ? (animated.empty() ? still : animated.front()) : still;
    if (!file.empty() && file == shown) return;
    // Noted before loading, so a file that fails to load is not tried again on every hit while the
    // same icon is wanted.
    shown = file;
    if (animate) {
        if (animated.empty()) return;
        std::vector<engine::gfx::Sprite> frames;
        for (const auto& path : animated)
            if (auto sprite = LoadIcon(path)) frames.push_back(sprite);
        // Frames that failed to load were left out; if none loaded, the animator keeps its present
        // list.
        if (!frames.empty()) animate->UpdateSpriteList(std::move(frames));
        return;
    }
    if (!icon) return;
    if (auto sprite = LoadIcon(still)) icon->sprite = sprite;
}

// The bar's accessors hold their object's handle rather than a Ref: a handle is plain data, which
// std::function keeps in place, while a Ref (it takes part in tree copies) would be copied to the
// heap on every hit. The handle's generation still tells a destroyed object from its successor.
template <class T>
T* Live(engine::ObjectHandle handle) {
    // The cast is unchecked: T must be the type of the object the handle was taken from.
    return static_cast<T*>(engine::ObjectRegistry::Get(handle));
}

void TweenFloat(engine::Object* target, std::function<float()> get, std::function<void(float)> set,
                float end) {
    // The target set here is what lets KillAll in UpdateBar find this tween and end it.
    engine::tween::To(std::move(get), std::move(set), end, HealthBar::BAR_TWEEN_TIME).SetTarget(target);
}
} // namespace

// Clamps health to [bound, MAX_HEALTH]. The bound is itself brought into [0, top] first, because
// std::clamp needs its low end no higher than its high end: with a maximum of 100, a bound of -1
// becomes 0 and one of 150 becomes 100.
float HealthBar::Limit(float health, float bound) const {
    const float top = std::max(MAX_HEALTH, 0.0f);
    const float bottom = std::clamp(bound, 0.0f, top);
    return std::clamp(health, bottom, top);
}

float HealthBar::HealthShare() const {
    return MAX_HEALTH > 0 ? currentHealth / MAX_HEALTH : 0.0f;
}

void HealthBar::Awake() {
    if (auto* marker = timeBarTransformPosition.Get()) {
        timeBarPosition = marker->transform()->localPosition();
        timeBarPositionTaken_ = true;
    }
}

void HealthBar::Start() {
    if (!timeBarPositionTaken_) Awake(); // a bar wired after its creation
    healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_RATIO);
    for (engine::ui::Image* icon : {myIcon.Get(), opIcon.Get()}) {
        if (!icon) continue;
        icon->preserveAspect = true;
        if (auto* rect = engine::ui::RectTransform::Ensure(icon->gameObject()))
            rect->SetSizeDelta({100, 100});
    }
    // Only fills in animators that were not wired; an icon without an ImageAnimate is shown as a
    // still image.
    if (!myIconAnimate && myIcon) myIconAnimate = myIcon->GetComponent<ImageAnimate>();
    if (!opIconAnimate && opIcon) opIconAnimate = opIcon->GetComponent<ImageAnimate>();
}

void HealthBar::Init() {
    MAX_HEALTH = static_cast<float>(GameConfig::DEFAULT_MAX_HEALTH);
    currentHealth = Limit(MAX_HEALTH * 0.5f);
    UpdateBar(true);
}

// The maximum comes from the controller if positive, else from a stage value of at least 1, else
// from the default, and is then scaled by the extra multiplier. A controller value of 0, a stage
// value of 200 and a multiplier of 1.5 give a maximum of 300 and a start at 150.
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
        // Done before UpdateBar, which reads these singers' icon paths through ShowIcons.
        for (Singer* c :
             {mapData->CurrentMyPlayer(), mapData->CurrentOpPlayer(), mapData->CurrentPartnerPlayer()})
            if (c) c->PrepareCharacterIcon();
    }
    UpdateBar(true);
    onUpdateHealthBar.Emit();
}

// Only gains are scaled by healthIncreaseRatio; with a ratio of 2, a count of 3 adds 6. Decrease
// takes its amount as given.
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
    // onDie goes out before onUpdateHealthBar, with currentHealth already at 0. A further hit at 0
    // emits it again, so listeners must bear repeats.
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

// Keeps the amount of health, not its share: 80 of 100 becomes 50 when the maximum falls to 50,
// and stays 80 when it rises to 200.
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
    // Cut to whole points before Increase applies its ratio: 25 percent of 150 is 37.5, passed on
    // as 37.
    Increase(std::trunc(MAX_HEALTH * percent / 100.0f));
}

void HealthBar::Copy(const HealthBar& other) {
    // The maximum is taken over first because Limit clamps against it. The stage and the increase
    // ratio stay this bar's own.
    MAX_HEALTH = other.MAX_HEALTH;
    currentHealth = Limit(other.currentHealth);
    UpdateBar(true);
}

void HealthBar::ResetHealthIncreaseRatio() {
    healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_RATIO);
}

void HealthBar::ApplyCharacterColors(const Singer* player, const Singer* opponent) {
    if (player && player->isCustomHealthBarColor && myHealthImage)
        myHealthImage->color = player->healthBarColor;
    if (opponent && opponent->isCustomHealthBarColor && opHealthImage)
        opHealthImage->color = opponent->healthBarColor;
}

void HealthBar::ShowIcons() {
    MapData* stage = stage_.Get();
    if (!stage) return;
    IconKind mine = IconKind::NORMAL, theirs = IconKind::NORMAL;
    // Both limits are inclusive: with a maximum of 100, the player's icon is the losing one at 25
    // and the winning one at 75, and the opponent's is the reverse.
    if (currentHealth <= MAX_HEALTH * 0.25f) {
        mine = IconKind::LOSING;
        theirs = IconKind::WINNING;
    } else if (currentHealth >= MAX_HEALTH * 0.75f) {
        mine = IconKind::WINNING;
        theirs = IconKind::LOSING;
    }
    if (const Singer* player = stage->CurrentMyPlayer())
        ShowIcon(myIcon.Get(), myIconAnimate.Get(), *player, mine, myIconShown_);
    if (const Singer* opponent = stage->CurrentOpPlayer())
        ShowIcon(opIcon.Get(), opIconAnimate.Get(), *opponent, theirs, opIconShown_);
}

void HealthBar::UpdateBar(bool /*immediate*/) {
    // The fill covers the missing part and the slider gets the rest: 30 of 100 tweens the fill to
    // 0.7 and the slider to 0.3. A maximum of 0 counts as all missing, which avoids dividing by
    // it.
    const float missing = MAX_HEALTH > 0 ? (MAX_HEALTH - currentHealth) / MAX_HEALTH : 1.0f;
    if (auto* fill = fillImage.Get()) {
        const engine::ObjectHandle f = fill->Handle();
        // Ends the tween of an earlier hit; otherwise two would write fillAmount towards different
        // ends.
        engine::tween::KillAll(fill);
        TweenFloat(
            fill,
            [f] {
                auto* image = Live<engine::ui::Image>(f);
                return image ? image->fillAmount : 0.0f;
            },
            [f](float v) {
                if (auto* image = Live<engine::ui::Image>(f)) image->fillAmount = v;
            },
            missing);
    }
    if (auto* slider = iconSlider.Get()) {
        const engine::ObjectHandle s = slider->Handle();
        engine::tween::KillAll(slider);
        TweenFloat(
            slider,
            [s] {
                auto* live = Live<engine::ui::Slider>(s);
                return live ? live->normalizedValue() : 0.0f;
            },
            [s](float v) {
                if (auto* live = Live<engine::ui::Slider>(s)) live->SetNormalizedValue(v);
            },
            1.0f - missing);
    }
    ShowIcons();
    // The fraction is dropped, so 49.9 reads 49 and a living player with 0.5 left reads 0.
    if (auto* text = txtHealth.Get())
        text->SetText(std::to_string(static_cast<int>(std::trunc(currentHealth))));
    // The singers are asked for on each update, so a change of current singer brings its custom
    // colour at the next redraw.
    if (auto* stage = stage_.Get()) ApplyCharacterColors(stage->CurrentMyPlayer(), stage->CurrentOpPlayer());
}

} // namespace game
