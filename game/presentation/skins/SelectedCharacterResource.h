#pragma once
// The run-wide holder of the character collections and of the skin each stage role uses. It
// takes the packaged collections when it is created, replaces them by the cloud copy of the
// character root when one is configured ("CHACU"), and wraps the chosen resource of a role in a
// SelectedCharacter, which the game loads onto the stage.

#include "game/core/objects/Singleton.h"
#include "game/presentation/skins/CharacterResource.h"
#include "game/songs/CharacterType.h"

#include <memory>
#include <string>
#include <string_view>

namespace game {

/// One role's chosen skin.
class SelectedCharacter {
public:
    SelectedCharacter(std::shared_ptr<const CharacterResource> resource, CharacterType role)
        : resource_(std::move(resource)), role_(role) {}
    static std::shared_ptr<SelectedCharacter> CreateHero(std::shared_ptr<const CharacterResource> r);
    static std::shared_ptr<SelectedCharacter> CreatePartner(std::shared_ptr<const CharacterResource> r);
    static std::shared_ptr<SelectedCharacter> CreateOpponent(std::shared_ptr<const CharacterResource> r);

    const CharacterResource& Resource() const { return *resource_; }
    CharacterType Role() const { return role_; }
    /// The skin's voice toggle.
    bool IsVoiceEnabled() const { return resource_->IsVoiceEnabled(); }
    /// The skin's skills (none while skills are switched off).
    std::vector<SkillAsset> GetSkills() const { return resource_->Skills(); }
    /// The `xTimes` of the skin's first coin bonus, else 1.
    int GetCoinMultiplier() const;
    /// Loads the skin's character template into `out`; a failed load leaves it failed.
    engine::Routine LoadCharacterCor(SkinObjectLoad& out) const;

private:
    std::shared_ptr<const CharacterResource> resource_;
    CharacterType role_;
};

/// The character collections and the roles' choices.
class SelectedCharacterResource : public Singleton<SelectedCharacterResource> {
public:
    ENGINE_COMPONENT(SelectedCharacterResource)

    std::shared_ptr<const ResourceManager> resourceManager;
    std::shared_ptr<const CharacterResourceCollection> heroes, partners, opponents;

    /// Creates the instance when there is none.
    static void Init() { Instance(); }

    /// The role's cached choice, else the in-use id's resource (exact match), else an empty one.
    std::shared_ptr<SelectedCharacter> Hero();
    std::shared_ptr<SelectedCharacter> Partner();
    std::shared_ptr<SelectedCharacter> Opponent();
    std::shared_ptr<SelectedCharacter> Of(CharacterType role);
    void SetHero(std::shared_ptr<SelectedCharacter> c) { hero_ = std::move(c); }
    void SetPartner(std::shared_ptr<SelectedCharacter> c) { partner_ = std::move(c); }
    void SetOpponent(std::shared_ptr<SelectedCharacter> c) { opponent_ = std::move(c); }

    /// The role collection of that asset name; null (logged) when none has it.
    std::shared_ptr<const CharacterResourceCollection> GetCollection(std::string_view name) const;
    /// Stores the id at `index` (a random one past the first for -1) as the role's choice when the
    /// collection has more than one resource; empties the cached choice either way.
    bool RandomHeroSelect(int index);
    bool RandomPartnerSelect(int index);
    bool RandomOPSelect(int index);
    /// Forgets the kept cloud file of every character resource.
    void DeleteAllDownloadedAssetFiles() const;
    /// Starts the download of the character root.
    void LoadResourceManager();
    /// The download of the character root: a readable root with its three collections replaces
    /// the held ones (the cached choices stay).
    engine::Routine LoadResourceManagerCor();

    /// Downloads now and on every remote-configuration load.
    void Start() override;

protected:
    void OnInstanceCreated() override;

private:
    bool RandomSelect(const CharacterResourceCollection* collection, std::string_view key,
                      std::shared_ptr<SelectedCharacter>& cached, int index);
    std::shared_ptr<SelectedCharacter> Read(CharacterType role);
    void LoadPackaged();

    std::shared_ptr<SelectedCharacter> hero_, partner_, opponent_;
};

} // namespace game
