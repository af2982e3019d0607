/*
 * Holds the role collections and works out which character the player has chosen for each role.
 * Packaged collections fill the empty slots first; a root downloaded from the remotely configured
 * address then replaces the roles it lists. A choice is read once from the profile, cached per
 * role, and dropped when a random selection is made, so the next request reads it again. Downloads
 * and remote-config callbacks may finish after the component is gone, so they reach it through a
 * Ref and check it.
 */
#include "game/presentation/skins/SelectedCharacterResource.h"

#include "engine/core/Random.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/presentation/skins/SkinCollectionLoad.h"

namespace game {

namespace {
constexpr const char* CHARACTER_URL_KEY = "CHACU";
constexpr const char* ROOT_NAME_IN_BUNDLE = "resourceManager";
} // namespace

std::shared_ptr<SelectedCharacter> SelectedCharacter::CreateHero(std::shared_ptr<const CharacterResource> r) {
    return std::make_shared<SelectedCharacter>(std::move(r), CharacterType::Hero);
}

std::shared_ptr<SelectedCharacter>
SelectedCharacter::CreatePartner(std::shared_ptr<const CharacterResource> r) {
    return std::make_shared<SelectedCharacter>(std::move(r), CharacterType::Partner);
}

std::shared_ptr<SelectedCharacter>
SelectedCharacter::CreateOpponent(std::shared_ptr<const CharacterResource> r) {
    return std::make_shared<SelectedCharacter>(std::move(r), CharacterType::Opponent);
}

int SelectedCharacter::GetCoinMultiplier() const {
    // The first coin-bonus skill decides and later ones aren't added or multiplied in: factors 3
    // and 2 give 3. A first factor of 0 is logged and gives 1, even when a valid one follows.
    for (const SkillAsset& skill : GetSkills())
        if (skill.IsCoinBonus()) {
            // A factor below 1 from the data would shrink or take away the coins a game earned.
            if (skill.xTimes >= 1) return skill.xTimes;
            ENGINE_LOG_WARN("[SelectedCharacter] '{}': coin factor {} ignored", resource_->id, skill.xTimes);
            return 1;
        }
    return 1;
}

engine::Routine SelectedCharacter::LoadCharacterCor(SkinObjectLoad& out) const {
    // Held for the whole load: the selection may drop this choice meanwhile.
    std::shared_ptr<const CharacterResource> resource = resource_;
    co_await resource->LoadAsset(out);
}

void SelectedCharacterResource::LoadPackaged() {
    using engine::res::Resources;
    // Each slot is filled only while it is empty. That makes repeated calls cheap once all are
    // set, and keeps a later call from putting the packaged data back over a downloaded
    // collection.
    if (!resourceManager) resourceManager = Resources::Load<ResourceManager>("characters/ResourceManager");
    if (!heroes) heroes = Resources::Load<CharacterResourceCollection>("characters/collections/heroes");
    if (!partners) partners = Resources::Load<CharacterResourceCollection>("characters/collections/partners");
    if (!opponents)
        opponents = Resources::Load<CharacterResourceCollection>("characters/collections/opponents");
}

void SelectedCharacterResource::OnInstanceCreated() {
    LoadPackaged();
}

void SelectedCharacterResource::Start() {
    LoadPackaged();
    // Tried at once with the address known now, and again whenever the remote config reports a
    // load, since the address may only arrive or change then.
    LoadResourceManager();
    if (RemoteConfig* remote = RemoteConfig::ins.Get()) {
        // The connection may outlive this component, so the callback holds a Ref and does nothing
        // once it no longer resolves.
        engine::Ref<SelectedCharacterResource> self = this;
        remote->onRemoteConfigLoad.Connect([self] {
            if (SelectedCharacterResource* s = self.Get()) s->LoadResourceManager();
        });
    }
}

void SelectedCharacterResource::LoadResourceManager() {
    StartCoroutine(LoadResourceManagerCor());
}

engine::Routine SelectedCharacterResource::LoadResourceManagerCor() {
    const std::string url = RemoteConfig::GetRemoteString(CHARACTER_URL_KEY);
    // Without an address the collections already held stay in use.
    if (url.empty()) co_return;
    engine::Ref<SelectedCharacterResource> self = this;
    co_await DownloadCollection<ResourceManager>(
        ROOT_NAME_IN_BUNDLE, url, [self](std::shared_ptr<ResourceManager> root) {
            SelectedCharacterResource* s = self.Get();
            if (!s) return;
            // A role the downloaded root leaves out keeps the collection it has.
            auto take = [](std::shared_ptr<const CharacterResourceCollection>& held, bool given,
                           const CharacterResourceCollection& downloaded) {
                // The slot is pointed at a new copy instead of changing the old collection in
                // place, so anyone still holding the old one from GetCollection keeps a valid
                // list. Cached choices own a copy of their item and aren't changed by this either.
                if (given) held = std::make_shared<CharacterResourceCollection>(downloaded);
            };
            take(s->heroes, root->HasHeroes(), root->heroes);
            take(s->partners, root->HasPartners(), root->partners);
            take(s->opponents, root->HasOpponents(), root->opponents);
            // Comes last because the move empties `root`, which the three calls above still read.
            s->resourceManager = std::move(root);
        });
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Read(CharacterType role) {
    // Ensures the packaged collections are there even when a choice is asked for before Start has
    // run.
    LoadPackaged();
    PlayerProfileStore profile;
    const CharacterResourceCollection* collection = nullptr;
    std::string id;
    switch (role) {
    case CharacterType::Hero:
        collection = heroes.get(), id = profile.GetInUseCharacterId();
        break;
    case CharacterType::Partner:
        collection = partners.get(), id = profile.GetInUsePartnerId();
        break;
    case CharacterType::Opponent:
        collection = opponents.get(), id = profile.GetInUseOpponentId();
        break;
    }
    std::shared_ptr<const CharacterResource> found;
    if (collection)
        for (const CharacterResource& r : collection->Resources())
            if (r.id == id) {
                // The item is copied, so the choice stays valid when its collection is replaced by
                // a downloaded one.
                found = std::make_shared<CharacterResource>(r);
                break;
            }
    // An id that no item of the role has, or a missing collection, gives the empty resource:
    // callers get a non-null choice whose load fails.
    if (!found) found = EmptyCharacterResource::Default();
    return std::make_shared<SelectedCharacter>(std::move(found), role);
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Hero() {
    // The profile is read on the first request only; later calls return the same object until
    // RandomSelect resets it. Partner and Opponent work the same way.
    if (!hero_) hero_ = Read(CharacterType::Hero);
    return hero_;
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Partner() {
    if (!partner_) partner_ = Read(CharacterType::Partner);
    return partner_;
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Opponent() {
    if (!opponent_) opponent_ = Read(CharacterType::Opponent);
    return opponent_;
}

std::shared_ptr<SelectedCharacter> SelectedCharacterResource::Of(CharacterType role) {
    switch (role) {
    case CharacterType::Hero:
        return Hero();
    case CharacterType::Partner:
        return Partner();
    case CharacterType::Opponent:
        return Opponent();
    }
    // Reached only for a value outside the three roles, which is answered with the hero.
    return Hero();
}

std::shared_ptr<const CharacterResourceCollection>
SelectedCharacterResource::GetCollection(std::string_view name) const {
    // Matches the `name` field stored in the collection, not its role, so a downloaded collection
    // answers to the name its own data gives. Null slots are skipped.
    for (const auto& c : {heroes, partners, opponents})
        if (c && c->name == name) return c;
    ENGINE_LOG_ERROR("could not get collection from name: {}", name);
    return nullptr;
}

bool SelectedCharacterResource::RandomSelect(const CharacterResourceCollection* collection,
                                             std::string_view key, std::shared_ptr<SelectedCharacter>& cached,
                                             int index) {
    const int count = collection ? static_cast<int>(collection->characterResources.size()) : 0;
    // The first resource (the default) is never drawn.
    if (index == -1) index = engine::Random::Global().Range(1, count);
    // With no item or only one there is nothing to choose between: the stored id stays and the
    // result is false.
    if (count > 1)
        prefs::Prefs().SetString(
            key,
            collection->characterResources[static_cast<std::size_t>((index % count + count) % count)].id);
    // Dropped so that the next request reads the profile again instead of returning the earlier
    // choice. This happens even when nothing was stored.
    cached.reset();
    return count > 1;
}

bool SelectedCharacterResource::RandomHeroSelect(int index) {
    LoadPackaged();
    // The key, the collection and the cached slot must belong to the same role: the id is stored
    // under the key, taken from the collection, and the slot is the one that would otherwise go
    // stale.
    return RandomSelect(heroes.get(), "InUseCharacter", hero_, index);
}

bool SelectedCharacterResource::RandomPartnerSelect(int index) {
    LoadPackaged();
    return RandomSelect(partners.get(), "PARTNER-InUseCharacter", partner_, index);
}

bool SelectedCharacterResource::RandomOPSelect(int index) {
    LoadPackaged();
    return RandomSelect(opponents.get(), "OP-InUseCharacter", opponent_, index);
}

void SelectedCharacterResource::DeleteAllDownloadedAssetFiles() const {
    // Covers the collections held now; items without a cloud address are passed over, as deleting
    // does nothing for an empty url.
    for (const auto& c : {heroes, partners, opponents})
        if (c)
            for (const CharacterResource& r : c->Resources()) r.DeleteDownloadedFile();
}

} // namespace game
