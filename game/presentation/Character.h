#pragma once
// A singing character of a stage: the Singer that stages hold. Each pose it is asked for is recorded
// (its name and the game time it started); play, the stage's character art and tests read that.
//
// Stages name their characters as data: the fields (declared on Singer) are read from a stage's
// template (see MapData), sprites and skins by resource path or id.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "game/songs/BoxBaseData.h"
#include "game/songs/CharacterType.h"
#include "game/songs/Singer.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A character on the stage.
class Character : public Singer {
public:
    ENGINE_COMPONENT(Character)

    void Sing(int animIndex) override;
    void Sing(const BoxBaseData& note) override;
    void SingLongStart(int animIndex) override;
    void SingLongEnd(int animIndex) override;
    void MissNote(int lane) override;
    void PlayAnimationByName(const std::string& animationName) override;
    /// The beat: the idle pose.
    void Tick(int bpm) override;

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
    /// Finds its sprite object: the child named "sprite".
    void LoadSpriteRenderer() override;
    void ResetSpritePosition() override;
    engine::GameObject* GetSpriteObject() const override { return sprite_.Get(); }

    /// Finds its sprite and foot objects and fills the icon defaults.
    void Awake() override;

    /// The data fields of a character (as a stage names them).
    static void describe(engine::res::Fields<Character>& f);
    /// Registers the stage component type "Character" for JSON templates.
    static void RegisterComponentType();

protected:
    /// Records a pose at the current game time.
    void RecordPose(std::string pose);

private:
    engine::Ref<engine::GameObject> sprite_;
    float alpha_ = 1.0f;
    bool forceVoice_ = false;
};

} // namespace game
