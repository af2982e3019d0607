#pragma once
// The player's health in a song and its on-screen bar. Hits raise health, misses and opponent
// damage lower it, a long hold heals, and at zero the bar raises onDie (every time a decrease leaves
// it there; the game controller's pre-game-over step ignores repeats by its state). Health never
// leaves 0 .. MAX_HEALTH. After every change but SetMaxHealth and Copy the bar raises
// onUpdateHealthBar, which the game controller connects to its own OnUpdateHealthBar.
//
// Mode variants derive from it and override the virtual operations.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/TextLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/skills/Skills.h"

namespace game {

class Singer;
class ImageAnimate;
class MapData;

/// Health of the player and its bar.
class HealthBar : public engine::Component, public IHealingSkillObject {
public:
    ENGINE_COMPONENT(HealthBar)

    /// Current health.
    float currentHealth = 30.0f;
    /// Filled image whose fill amount shows the missing share of health; may be none.
    engine::Ref<engine::ui::Image> fillImage;
    /// Carries the icons; its value is the health share; may be none.
    engine::Ref<engine::ui::Slider> iconSlider;
    /// The player's and the opponent's character icons; may be none.
    engine::Ref<engine::ui::Image> myIcon, opIcon;
    /// Animated icons; taken from the icon objects when not given.
    engine::Ref<ImageAnimate> myIconAnimate, opIconAnimate;
    /// Shows trunc(health); may be none.
    engine::Ref<engine::TextLabel> txtHealth;
    /// Raised when a decrease leaves health at 0 or below.
    engine::Signal<> onDie;
    /// Raised after every change of health (not by SetMaxHealth and Copy).
    engine::Signal<> onUpdateHealthBar;
    /// Maximum health.
    float MAX_HEALTH = 30.0f;
    /// The two halves of the bar, tinted for characters with their own colour; may be none.
    engine::Ref<engine::ui::Image> myHealthImage, opHealthImage;
    /// Health gained per hit.
    float healthIncreaseRatio = 1.0f;
    /// Seconds the fill and the slider take to reach a new value.
    static constexpr float BAR_TWEEN_TIME = 0.5f;
    /// Marks where the song time bar sits on this bar; may be none.
    engine::Ref<engine::GameObject> timeBarTransformPosition;
    /// Local position of timeBarTransformPosition, taken on creation.
    engine::Vec3 timeBarPosition;

    /// Preview form (selection screens): the configured maximum, half of it as health.
    void Init();
    /// Start of a song: the maximum is `controllerMaxHealth` when above 0, else the stage's when at
    /// least 1, else the configured default; times the health boost. Health starts at half of it.
    /// The stage's characters then ready their icons. A null stage counts as giving no maximum.
    void Reset(MapData* mapData, float controllerMaxHealth = 0.0f);
    /// Health += healthIncreaseRatio x count.
    virtual void Increase(float count);
    /// Health -= amount, but not below min(trunc(health), floor) nor below 0 (a floor of -1 means
    /// none); a negative amount heals. Dies at 0.
    virtual void Decrease(float amount, float floor);
    /// Health -= amount; dies at 0.
    virtual void Decrease(float amount);
    /// Health = value.
    void SetPlayerHealth(float value);
    /// Sets the maximum and keeps health within it (a negative maximum counts as 0).
    void SetMaxHealth(float value);
    /// Health = MAX_HEALTH.
    void RefillFull();
    /// Increase by trunc(MAX_HEALTH x percent / 100) hit units.
    void RefillHealth(float percent) override;
    /// Takes health and maximum from another bar (a custom bar replacing the stage's).
    void Copy(const HealthBar& other);
    /// Health gained per hit from now on.
    void ChangeHealthIncreaseRatio(float ratio) { healthIncreaseRatio = ratio; }
    /// Health gained per hit back to the configured ratio.
    void ResetHealthIncreaseRatio();
    /// Redraws the bar from health: the fill and the slider move there over BAR_TWEEN_TIME, the
    /// icons show who is winning (at most a quarter: the player is losing; at least three quarters:
    /// winning), the text shows trunc(health) and the halves take the characters' colours. The flag
    /// does not change the drawing.
    virtual void UpdateBar(bool immediate);
    /// Health as a share of the maximum (0 when the maximum is 0).
    float HealthShare() const;
    /// Tints the two halves of the bar with the characters' own colours, for those that ask for it.
    void ApplyCharacterColors(const Singer* player, const Singer* opponent);

    /// Takes the time-bar position.
    void Awake() override;
    /// Takes the configured health ratio, makes the icons 100 x 100 keeping their aspect and finds
    /// their animators.
    void Start() override;

protected:
    /// The health value limited to bound .. MAX_HEALTH (bound itself at least 0).
    float Limit(float health, float bound = 0.0f) const;
    /// The stage whose characters the icons show (from Reset).
    engine::Ref<MapData> stage_;

private:
    void ShowIcons();
    // The icon file each side shows now: a hit that leaves the side's icon as it is loads nothing.
    std::string myIconShown_, opIconShown_;
    bool timeBarPositionTaken_ = false;
};

} // namespace game
