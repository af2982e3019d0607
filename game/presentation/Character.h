#pragma once
// A singing character of a stage. This version carries the fields and operations the songs and
// gameplay code rely on; poses are not animated yet: each one is recorded (its name and the game
// time it started) so that play and tests can see what the character was asked to do.
//
// Stages name their characters as data: the Character fields below are read from a stage's
// template (see MapData), sprites and skins by resource path or id.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "game/songs/BoxBaseData.h"
#include "game/songs/CharacterType.h"
#include "game/songs/ITickable.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelData;

/// A character on the stage.
class Character : public engine::Component, public ITickable {
public:
    ENGINE_COMPONENT(Character)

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
    virtual void Sing(int animIndex);
    /// Sings a voice note (only with voice data).
    virtual void Sing(const BoxBaseData& note);
    /// Starts the held sing pose of a hold note.
    virtual void SingLongStart(int animIndex);
    /// Ends the held sing pose of a hold note.
    virtual void SingLongEnd(int animIndex);
    /// Miss pose for a lane.
    virtual void MissNote(int lane);
    /// Plays a named animation.
    virtual void PlayAnimationByName(const std::string& animationName);
    /// The beat: the idle pose.
    void Tick(int bpm) override;

    /// True with a voice sample bank and its region list.
    bool HasVoiceData() const;
    /// Has voice data, and its voice was forced on at initialisation or its skin allows it.
    bool IsVoiceEnabled() const;
    /// Keeps `forceVoice` for the voice of a voice chart.
    void InitSoundFont(const LevelData* voiceChart, bool forceVoice);
    /// Fills the icon defaults: the winning icon from the normal one, the animated lists from the
    /// still icons.
    void PrepareCharacterIcon();

    /// Lane after mirroring: with isSwapCharacter 0 and 3 swap, and 4 and 7.
    int MapSwapLane(int lane) const;
    /// "partner" 2, "rival" or "opponent" 1, an integer text its value, anything else 0.
    static int GetCharacterType(std::string_view text);
    /// The text in lower case, trimmed.
    static std::string GetCharacterName(std::string_view text);

    /// World position of the foot marker, or of the character without one.
    virtual engine::Vec3 GetFootPosition() const;
    /// World position of its centre (its own position until it has a sprite).
    virtual engine::Vec3 GetCenterPosition() const;
    /// Left focus point.
    virtual engine::Vec3 GetLeftPosition() const;
    /// Right focus point.
    virtual engine::Vec3 GetRightPosition() const;
    /// The camera focus point, or null.
    virtual engine::GameObject* GetFocusTransform() const;
    /// Moves the character so that its foot lands on `point`.
    virtual void SetPosition(engine::Vec3 point);
    /// Moves the character so that its foot lands on `other`'s foot.
    virtual void SetPosition(const Character& other);
    /// Takes a foot marker (see the source for the cases); nothing for null.
    void SetFootTransform(engine::GameObject* marker);

    /// Alpha of its sprite.
    virtual float GetAlpha() const;
    /// Sets the alpha of its sprite.
    virtual void SetAlpha(float a);
    /// Drawing order of its sprite.
    virtual int GetSortingOrder() const;
    /// Sets the drawing order of its sprite.
    virtual void SetSortingOrder(int order);
    /// Finds its sprite object: the child named "sprite".
    void LoadSpriteRenderer();
    /// Puts its sprite object back at local position zero.
    void ResetSpritePosition();
    /// Its sprite object, or null.
    engine::GameObject* GetSpriteObject() const { return sprite_.Get(); }
    /// Sets isSwapCharacter for the role it plays: Opponent isHeroPrefab, Hero the negation, Partner
    /// false.
    void SetSwapDirection(CharacterType type);

    /// True when it carries the tag in its list or as its own tag.
    bool HasTag(const std::string& noteTag) const;

    /// Finds its sprite and foot objects and fills the icon defaults.
    void Awake() override;

    /// The data fields of a character (as a stage names them).
    static void describe(engine::res::Fields<Character>& f);

protected:
    /// Records a pose at the current game time.
    void RecordPose(std::string pose);

private:
    engine::Ref<engine::GameObject> sprite_;
    float alpha_ = 1.0f;
    bool forceVoice_ = false;
};

} // namespace game
