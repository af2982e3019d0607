#pragma once
// What a stage asks of the characters it holds. A stage (MapData), the song clock and play hold
// their singers through this base and never see how a singer looks or moves: the one
// implementation is presentation's Character, registered as the stage component "Character".
//
// The fields are the ones stage data sets and play reads; the operations are the poses, the voice,
// the icons and the placement that songs and gameplay call.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/songs/BPMTick.h"
#include "game/songs/BoxBaseData.h"
#include "game/songs/CharacterType.h"
#include "game/songs/ITickable.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LevelData;

/// A character on the stage, as the stage and play see it.
class Singer : public engine::Component, public ITickable {
public:
    /// Id of the skin it shows; empty for the stage's own look.
    std::string characterResource;
    /// Its side of the health bar takes healthBarColor.
    bool isCustomHealthBarColor = false;
    /// Colour of its side of the health bar.
    engine::Color healthBarColor;
    /// Size ratio between two characters when they change places.
    float characterSelectionScale = 1.0f;
    /// Its art faces the way the player's character faces.
    bool isHeroPrefab = false;
    /// Its foot marker (a child object), or none.
    engine::Ref<engine::GameObject> footTranform;
    /// Explicit camera focus point, or none.
    engine::Ref<engine::GameObject> focusCameraTranform;
    /// The clock that ticks it (the song's music clock once the stage registers it), or none.
    engine::Ref<BPMTick> songClock;
    /// Note tags this character sings.
    std::vector<std::string> tags;
    /// One more note tag this character sings.
    std::string tag;
    /// Left and right lanes are mirrored (it plays the other side's role).
    bool isSwapCharacter = false;
    /// Health-bar icons (sprite paths): normal, winning, losing.
    std::string icon, iconFull, iconDie;
    /// Animated versions of the three icons; empty when the icon is still.
    std::vector<std::string> iconAnimated, iconFullAnimated, iconDieAnimated;
    /// Horizontal distance of the left and right focus points from the centre.
    float offsetShowCam = 1.0f;
    /// Voice sample bank and its region list (resource paths); both set means it has a voice.
    std::string SoundFontClip, SoundFontTextAsset;
    /// The voice switch of its skin: with voice data, the character sings voice notes.
    bool characterResourceVoice = false;
    /// Drawing order of its sprite.
    int sortingOrder = 0;

    /// The pose asked for last ("Sing2", "SingLongStart0", "MissNote1", "Idle", an animation name).
    std::string currentPose;
    /// Game time (seconds) at which currentPose was asked for; -1 before any.
    double currentPoseTime = -1.0;
    /// Chart value of the last voice note it was asked to sing; -1 before any.
    int lastVoiceNoteId = -1;

    /// Sing pose for a note value (0-7).
    virtual void Sing(int animIndex) = 0;
    /// Sings a voice note (only with voice data).
    virtual void Sing(const BoxBaseData& note) = 0;
    /// Starts the held sing pose of a hold note.
    virtual void SingLongStart(int animIndex) = 0;
    /// Ends the held sing pose of a hold note.
    virtual void SingLongEnd(int animIndex) = 0;
    /// Miss pose for a lane.
    virtual void MissNote(int lane) = 0;
    /// Plays a named animation.
    virtual void PlayAnimationByName(const std::string& animationName) = 0;
    /// Plays a clip of its animator: PlayAnimationByName with the clip's name.
    virtual void PlayAnimation(const engine::anim::AnimationClip& clip) = 0;
    /// Plays another animator controller from now on (a stage's clips change a character's moves).
    virtual void ChangeAnimator(std::shared_ptr<const engine::anim::AnimatorController> controller) = 0;

    /// True with a voice sample bank and its region list.
    virtual bool HasVoiceData() const = 0;
    /// Has voice data, and its voice was forced on at initialisation or its skin allows it.
    virtual bool IsVoiceEnabled() const = 0;
    /// Keeps `forceVoice` for the voice of a voice chart.
    virtual void InitSoundFont(const LevelData* voiceChart, bool forceVoice) = 0;
    /// Fills the icon defaults: the winning icon from the normal one, the animated lists from the
    /// still icons.
    virtual void PrepareCharacterIcon() = 0;

    /// Lane after mirroring: with isSwapCharacter 0 and 3 swap, and 4 and 7.
    virtual int MapSwapLane(int lane) const = 0;
    /// True when it carries the tag in its list or as its own tag.
    virtual bool HasTag(const std::string& noteTag) const = 0;
    /// Sets isSwapCharacter for the role it plays: Opponent isHeroPrefab, Hero the negation, Partner
    /// false.
    virtual void SetSwapDirection(CharacterType type) = 0;

    /// World position of the foot marker, or of the character without one.
    virtual engine::Vec3 GetFootPosition() const = 0;
    /// World position of its centre (its own position until it has a sprite).
    virtual engine::Vec3 GetCenterPosition() const = 0;
    /// Left focus point.
    virtual engine::Vec3 GetLeftPosition() const = 0;
    /// Right focus point.
    virtual engine::Vec3 GetRightPosition() const = 0;
    /// The camera focus point, or null.
    virtual engine::GameObject* GetFocusTransform() const = 0;
    /// Moves the character so that its foot lands on `point`.
    virtual void SetPosition(engine::Vec3 point) = 0;
    /// Moves the character so that its foot lands on `other`'s foot.
    virtual void SetPosition(const Singer& other) = 0;
    /// Takes a foot marker; nothing for null.
    virtual void SetFootTransform(engine::GameObject* marker) = 0;

    /// Alpha of its sprite.
    virtual float GetAlpha() const = 0;
    /// Sets the alpha of its sprite.
    virtual void SetAlpha(float a) = 0;
    /// Drawing order of its sprite.
    virtual int GetSortingOrder() const = 0;
    /// Sets the drawing order of its sprite.
    virtual void SetSortingOrder(int order) = 0;
    /// Finds its sprite object again.
    virtual void LoadSpriteRenderer() = 0;
    /// Puts its sprite object back at local position zero.
    virtual void ResetSpritePosition() = 0;
    /// Its sprite object, or null.
    virtual engine::GameObject* GetSpriteObject() const = 0;
};

} // namespace game
