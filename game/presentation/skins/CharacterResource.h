#pragma once
// One skin item: a character for a stage role, or a health bar, touch effect or combo text. It
// knows its id and icon, where its template can be found and how to load it: from its own cloud
// bundle, else from its asset pack, else from the packaged resources under `prefabFolder`.
// Items are grouped in collections (one per role for characters).

#include "engine/res/Fields.h"
#include "engine/res/Template.h"
#include "engine/routine/Routine.h"
#include "game/presentation/skins/SkillAsset.h"
#include "game/presentation/skins/SkinLoad.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The outcome of loading an item's template.
struct SkinObjectLoad {
    /// The loaded template; null while none has loaded.
    std::shared_ptr<engine::res::Template> object;
    /// True once the load has failed.
    bool failed = false;
    /// Share of the item's download done so far (0 to 1).
    float progress = 0;
};

/// A skin item.
class CharacterResource {
public:
    std::string id;
    /// The name the pickers show; the id when the collection gives none.
    std::string displayName;
    /// Second source of the icon: a sprite path read from the item's template, if any.
    std::string iconRenderer;
    /// The icon (a sprite path).
    std::string iconSprite;
    /// The bundle inside the item's asset pack; empty when it comes by no pack.
    std::string assetBundleFilePath;
    /// The item's own cloud bundle; empty when none.
    std::string cloudAssetUrl;
    /// Folder of the packaged template.
    std::string prefabFolder = "chars";
    /// It may be unlocked by watching an ad.
    bool canUnlockByAds = true;
    std::vector<CloudAssetItem> cloudAssetItems;
    /// The skills the skin grants in play.
    std::vector<SkillAsset> skills;

    virtual ~CharacterResource() = default;

    /// `skills`, or none while character skills are switched off ("SKILLENABLE" below 1).
    std::vector<SkillAsset> Skills() const;

    const std::string& Id() const { return id; }
    const std::string& DisplayName() const { return displayName.empty() ? id : displayName; }
    /// iconSprite, else iconRenderer's sprite, else empty.
    std::string Icon() const { return !iconSprite.empty() ? iconSprite : iconRenderer; }
    bool IsBundled() const { return !assetBundleFilePath.empty(); }
    /// It may be unlocked by an ad or granted as an ad-unlock reward.
    bool CanUnlockByAds() const { return canUnlockByAds; }
    /// The player's voice toggle for this skin ("CharacterVoice" + id, on unless switched off).
    bool IsVoiceEnabled() const;
    void SetVoiceEnabled(bool on) const;

    /// True when the template can be loaded without a new download.
    virtual bool IsAssetAvailable() const;
    /// Loads the template into `out`: cloud bundle, else asset pack, else packaged.
    virtual engine::Routine LoadAsset(SkinObjectLoad& out) const;
    /// Forgets the locally kept file of the cloud bundle.
    void DeleteDownloadedFile() const;

    static void describe(engine::res::Fields<CharacterResource>& f);
};

/// Health bars, touch effects and combo texts load a plain template the same way.
using CustomObjectResource = CharacterResource;
using TouchEffectResource = CharacterResource;
using ComboTextResource = CharacterResource;

/// The stand-in of a role that has no resource: no id, and its load fails at once.
class EmptyCharacterResource : public CharacterResource {
public:
    /// A new empty resource on every read.
    static std::shared_ptr<CharacterResource> Default() { return std::make_shared<EmptyCharacterResource>(); }
    bool IsAssetAvailable() const override { return false; }
    engine::Routine LoadAsset(SkinObjectLoad& out) const override;
};

/// A read-only walk over a collection's items, first to last, without copying the list. The list
/// must not change while it is walked.
class CharacterResourceEnumerable {
public:
    using const_iterator = std::vector<CharacterResource>::const_iterator;
    explicit CharacterResourceEnumerable(const std::vector<CharacterResource>& list) : list_(&list) {}
    const_iterator begin() const { return list_->begin(); }
    const_iterator end() const { return list_->end(); }
    std::size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }

private:
    const std::vector<CharacterResource>* list_;
};

/// The items of one role.
class CharacterResourceCollection {
public:
    static constexpr const char* HERO_PREFIX = "";
    static constexpr const char* PARTNER_PREFIX = "PARTNER-";
    static constexpr const char* OP_PREFIX = "OP-";

    /// The asset name (collections are looked up by it).
    std::string name;
    std::vector<CharacterResource> characterResources;

    /// A new walk over the items on every call.
    CharacterResourceEnumerable Resources() const { return CharacterResourceEnumerable(characterResources); }
    /// Resources locked for the prefix that an ad may unlock and that are no default item.
    std::vector<const CharacterResource*> GetLockedAdUnlockables(std::string_view prefix) const;
    bool HasLockedAdUnlockable(std::string_view prefix) const;

    static void describe(engine::res::Fields<CharacterResourceCollection>& f);
};

/// The character root: the three role collections.
class ResourceManager {
public:
    CharacterResourceCollection heroes, partners, opponents;
    std::string assetUrl;

    /// The root gives the role a collection (a root read from data lists only the roles it has).
    bool HasHeroes() const { return !heroes.characterResources.empty(); }
    bool HasPartners() const { return !partners.characterResources.empty(); }
    bool HasOpponents() const { return !opponents.characterResources.empty(); }

    /// Heroes, then partners and opponents whose id is not listed yet.
    std::vector<const CharacterResource*> SelectedCharacters() const;

    static void describe(engine::res::Fields<ResourceManager>& f);
};

/// A template read from a skin source's JSON text (null, logged, when it is not one).
std::shared_ptr<engine::res::Template> TemplateFromSkinJson(const std::string& text, const std::string& path);

} // namespace game
