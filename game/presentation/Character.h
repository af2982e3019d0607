#pragma once
// A singing character of a stage: the Singer that stages hold. It turns play's facts into animator
// triggers (a sing pose per lane, a held pose, a miss pose with a tint, a dance on every beat) and
// records each pose it takes (its name and the game time), which play and tests read.
//
// The animator is addressed by parameter and state names only, and a trigger or float is set only
// when the animator has it, so a character's art may leave out any pose:
//   triggers  "Sing"n, "SingLongStart"n, "SingLongEnd"n, "MissNote"n (n the mirrored lane 0-7),
//             "Idle"+suffix
//   floats    "IdleSpeed", "SingLongSpeed"i (i 0-7)
//   states    "danceLeft"+suffix, "danceRight"+suffix, "idle_stop"
// A sing or hold lane above 3 without its own trigger falls back to lane & 3; a miss does not.
//
// Stages and skins name their characters as data: the fields (declared on Singer and below) are
// read from a template, sprites and voices by resource path.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/res/Fields.h"
#include "game/presentation/characters/QivColor.h"
#include "game/presentation/characters/SoundFontData.h"
#include "game/songs/BoxBaseData.h"
#include "game/songs/CharacterType.h"
#include "game/songs/Singer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A character on the stage.
class Character : public Singer {
public:
    ENGINE_COMPONENT(Character)

    /// Name of the idle clip whose length sets the idle speed; empty for none.
    std::string idleClip;
    /// Names of the hold clips per hold index 0-7, for the hold speeds.
    std::vector<std::string> singLongClip;
    /// Multiplier of the idle speed.
    float idleSpeedScale = 1.0f;
    /// Tint of the sprite, with a tween time.
    QivColor color;
    /// Tint on a miss (its alpha is not used: the sprite keeps the alpha of `color`).
    engine::Color colorChangeWhenMiss{0.33333334f, 0.15686275f, 0.75686276f, 1.0f};
    /// Hold re-trigger period, in units of 0.33 steps.
    float singDuration = 4.0f;
    /// Which dance side comes next (false: right).
    bool danced = false;
    /// Appended to the idle trigger and the dance state names.
    std::string idleSuffix;
    /// Sample rate handed to the voice player.
    int soundFontSampleRate = 48000;
    /// The parsed voice (built by InitSoundFont when the character has voice data).
    std::shared_ptr<SoundFontData> soundFontData;

    void Sing(int animIndex) override;
    void Sing(const BoxBaseData& note) override;
    void SingLongStart(int animIndex) override;
    void SingLongEnd(int animIndex) override;
    void MissNote(int lane) override;
    void PlayAnimationByName(const std::string& animationName) override;
    void PlayAnimation(const engine::anim::AnimationClip& clip) override;
    /// Replaces its animator's controller; the dance states are read again on the next beat.
    void ChangeAnimator(std::shared_ptr<const engine::anim::AnimatorController> controller) override;
    /// The beat: Idle(bpm).
    void Tick(int bpm) override;
    /// A dance step on the beat (or the idle trigger), then the tempo and the colour.
    void Idle(int bpm);
    /// Writes the idle and hold speeds for a tempo; nothing for the tempo applied last or a bpm
    /// that is not above 0.
    void ApplyTempo(int bpm);

    bool HasVoiceData() const override;
    bool IsVoiceEnabled() const override;
    void InitSoundFont(const LevelData* voiceChart, bool forceVoice) override;
    void PrepareCharacterIcon() override;

    int MapSwapLane(int lane) const override;
    bool HasTag(const std::string& noteTag) const override;
    void SetSwapDirection(CharacterType type) override;
    /// "partner" 2, "rival" or "opponent" 1, an integer text its value, anything else 0.
    static int GetCharacterType(std::string_view text);
    /// The text in lower case, trimmed.
    static std::string GetCharacterName(std::string_view text);

    engine::Vec3 GetFootPosition() const override;
    engine::Vec3 GetCenterPosition() const override;
    engine::Vec3 GetLeftPosition() const override;
    engine::Vec3 GetRightPosition() const override;
    engine::GameObject* GetFocusTransform() const override;
    void SetPosition(engine::Vec3 point) override;
    void SetPosition(const Singer& other) override;
    /// Takes a foot marker (see the source for the cases); nothing for null.
    void SetFootTransform(engine::GameObject* marker) override;

    float GetAlpha() const override;
    void SetAlpha(float a) override;
    int GetSortingOrder() const override;
    void SetSortingOrder(int order) override;
    /// Finds its sprite object (the child named "sprite") and its sprite renderer: its own, else the
    /// first among its children, else the one on "sprite".
    void LoadSpriteRenderer() override;
    void ResetSpritePosition() override;
    engine::GameObject* GetSpriteObject() const override { return sprite_.Get(); }
    /// Stores `c` and tweens the sprite colour to it over c.time seconds.
    void SetColor(const QivColor& c);
    /// Replaces the miss tint.
    void ChangeColorWhenMiss(engine::Color tint) { colorChangeWhenMiss = tint; }
    /// The colour the sprite shows now.
    engine::Color GetSpriteColor() const;
    /// The animator that drives the poses (its own or the first below it), or null.
    engine::anim::Animator* GetAnimator() const;
    /// True while a named animation holds the poses.
    bool IsPlayingAnimation() const { return isPlayingAnimation_; }
    /// True from a hold's start until its end, a sing or a miss.
    bool IsHolding() const { return isHolding_; }
    /// The idle speed written last.
    float IdleSpeed() const { return idleSpeed_; }
    /// The animator has both dance states (with the suffix).
    bool DanceIdle() const { return danceIdle_; }

    /// Finds its sprite, animator and foot, takes its colour and fills the icon defaults.
    void Awake() override;
    /// The hold re-trigger, the colour tween and the end of a named animation.
    void Update() override;
    /// Ends a named animation.
    void OnDisable() override;

    /// The data fields of a character (as a stage names them).
    static void describe(engine::res::Fields<Character>& f);
    /// Registers "Character" for JSON templates, with the sprite renderer and animator its art uses.
    static void RegisterComponentType();

protected:
    /// Records a pose at the current game time.
    void RecordPose(std::string pose);

private:
    bool HasParameter(std::string_view name) const;
    /// Sets the trigger when it exists; true when it did.
    bool Trigger(const std::string& name);
    void ResetHoldTriggers();
    void ShowColor(engine::Color c);
    void FindDanceStates();

    engine::Ref<engine::GameObject> sprite_;
    engine::Ref<engine::gfx::SpriteRenderer> renderer_;
    bool forceVoice_ = false;
    bool voiceUnusable_ = false; ///< its voice files gave no usable region
    bool isPlayingAnimation_ = false;
    double playingUntil_ = 0;
    bool isHolding_ = false;
    float holdTimer_ = 0;
    int holdLane_ = 0;
    float idleSpeed_ = 1.0f;
    int appliedBpm_ = 0;
    int beatBpm_ = 0;
    bool danceIdle_ = false;
    const void* danceController_ = nullptr; ///< the controller danceIdle_ was read from
    // The colour tween: from, to, seconds done and its length.
    engine::Color tweenFrom_, tweenTo_;
    float tweenDone_ = 0, tweenLength_ = 0;
};

} // namespace game
