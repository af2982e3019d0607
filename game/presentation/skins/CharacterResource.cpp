/*
 * Finds, checks and loads the template of a skin item, and walks the collections that group the
 * items. Availability and loading choose the source in the same order: a cloud address excludes
 * the other sources, otherwise the asset pack comes before the packaged file. Loading steps the
 * chosen routine frame by frame and leaves its outcome in a SkinObjectLoad. The walks hand out
 * pointers into the collections' own lists, so a list must outlive them unchanged.
 */
#include "game/presentation/skins/CharacterResource.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/ObjectLoader.h"
#include "game/online/delivery/ObjectSources.h"
#include "game/presentation/skins/CloudAssetLoader.h"

#include <algorithm>

namespace game {

std::shared_ptr<engine::res::Template> TemplateFromSkinJson(const std::string& text,
                                                            const std::string& path) {
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // the next test catches. Valid JSON that is no object, such as a bare list, is turned down
    // there too.
    const auto tree = engine::res::Json::parse(text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) {
        ENGINE_LOG_ERROR("skins: '{}' is not a template", path);
        return nullptr;
    }
    return engine::res::Template::FromJson(tree, path);
}

bool CharacterResource::IsVoiceEnabled() const {
    // A toggle that was never stored reads as 1, so a skin's voice is on until SetVoiceEnabled
    // stores a 0.
    return prefs::Prefs().GetInt("CharacterVoice" + id, 1) > 0;
}

void CharacterResource::SetVoiceEnabled(bool on) const {
    prefs::Prefs().SetInt("CharacterVoice" + id, on ? 1 : 0);
}

bool CharacterResource::IsAssetAvailable() const {
    // The answer for the cloud bundle is final: a packaged file with the same id doesn't make a
    // cloud item available, because LoadAsset wouldn't use it either.
    if (!cloudAssetUrl.empty()) return DownloadedFileObjectSource(cloudAssetUrl, id).IsAvailable();
    // A pack that isn't available doesn't settle the matter, as the packaged template can still
    // serve the item.
    if (IsBundled() && AssetPackObjectSource::IsBundleAvailable(id, assetBundleFilePath)) return true;
    // Asked of the packaged resources: they are what a shipped game has.
    return engine::res::Resources::FindFile(prefabFolder + "/" + id, {".json"}).has_value();
}

engine::Routine CharacterResource::LoadAsset(SkinObjectLoad& out) const {
    // An item with its own cloud bundle comes from it alone; any other from its asset pack, else
    // from the packaged resources under its folder.
    engine::Routine load;
    // Held while the load runs: its routine reads them.
    std::shared_ptr<DownloadedFileObjectSource> download;
    std::shared_ptr<ObjectLoader> loader;
    if (!cloudAssetUrl.empty()) {
        download = std::make_shared<DownloadedFileObjectSource>(cloudAssetUrl, id);
        load = download->Load(nullptr, nullptr);
    } else {
        loader = ObjectLoader::CreateObjectLoader(nullptr);
        // Sources are added in order of preference, the pack before the packaged file. An item
        // "kite" with the default folder is looked up as "chars/kite" in the packaged resources.
        if (IsBundled()) loader->AddSource(std::make_shared<AssetPackObjectSource>(id, assetBundleFilePath));
        loader->AddSource(std::make_shared<PackagedObjectSource>(prefabFolder + "/" + id));
        load = loader->LoadObjectRoutine();
    }
    while (load.Step()) {
        const std::any& value = load.Current();
        if (const auto* step = std::any_cast<RequestProgress>(&value)) out.progress = step->progress;
        if (const auto* loaded = std::any_cast<LoadedObjectResult>(&value)) {
            // A result that holds anything but a template leaves `out.object` null, and the load
            // ends as failed below.
            if (const auto* templ = std::any_cast<std::shared_ptr<engine::res::Template>>(&loaded->value))
                out.object = *templ;
            break;
        }
        if (std::any_cast<LoadObjectFailed>(&value)) break;
        // Stepped here so that the download's progress reaches whoever waits on `out`.
        co_await engine::NextFrame{};
    }
    // Only a cloud item is set to 1 here; one from a pack or the packaged resources keeps the
    // progress last reported for it, which may be 0.
    if (out.object && !cloudAssetUrl.empty()) out.progress = 1;
    // This one test covers a reported failure, a result of the wrong type and a routine that ended
    // without a result.
    out.failed = !out.object;
}

void CharacterResource::DeleteDownloadedFile() const {
    CloudAssetLoader::DeleteDownloadedFile(cloudAssetUrl);
}

void CharacterResource::describe(engine::res::Fields<CharacterResource>& f) {
    f.Field("id", &CharacterResource::id)
        .Field("displayName", &CharacterResource::displayName)
        .Field("iconRenderer", &CharacterResource::iconRenderer)
        .Field("iconSprite", &CharacterResource::iconSprite)
        .Field("assetBundleFilePath", &CharacterResource::assetBundleFilePath)
        .Field("cloudAssetUrl", &CharacterResource::cloudAssetUrl)
        .Field("prefabFolder", &CharacterResource::prefabFolder)
        .Field("canUnlockByAds", &CharacterResource::canUnlockByAds)
        .Field("cloudAssetItems", &CharacterResource::cloudAssetItems)
        .Field("skills", &CharacterResource::skills);
}

std::vector<SkillAsset> CharacterResource::Skills() const {
    // The switch is read on each call and `skills` is left as it is, so the full list returns once
    // the switch is 1 or more.
    if (GameConfig::SKILL_ENABLE < 1) return {};
    return skills;
}

engine::Routine EmptyCharacterResource::LoadAsset(SkinObjectLoad& out) const {
    out.failed = true;
    co_return;
}

std::vector<const CharacterResource*>
CharacterResourceCollection::GetLockedAdUnlockables(std::string_view prefix) const {
    // The pointers refer to items of `characterResources`; they dangle once the collection is
    // destroyed or its list is changed.
    std::vector<const CharacterResource*> out;
    for (const CharacterResource& r : Resources())
        if (!PlayerDataStore::IsCharacterUnlocked(prefix, r.id) && r.CanUnlockByAds() &&
            r.id.find("default-") == std::string::npos)
            out.push_back(&r);
    return out;
}

bool CharacterResourceCollection::HasLockedAdUnlockable(std::string_view prefix) const {
    return !GetLockedAdUnlockables(prefix).empty();
}

void CharacterResourceCollection::describe(engine::res::Fields<CharacterResourceCollection>& f) {
    f.Field("name", &CharacterResourceCollection::name)
        .Field("characterResources", &CharacterResourceCollection::characterResources);
}

std::vector<const CharacterResource*> ResourceManager::SelectedCharacters() const {
    std::vector<const CharacterResource*> out;
    for (const CharacterResource& r : heroes.Resources()) out.push_back(&r);
    // Searches `out` as it grows, so an opponent is compared with the partners just added as well
    // as with the heroes. Heroes a, b with partners b, c and opponents c, d give a, b, c, d.
    auto listed = [&out](const std::string& id) {
        return std::any_of(out.begin(), out.end(), [&id](const CharacterResource* r) { return r->id == id; });
    };
    for (const CharacterResourceCollection* collection : {&partners, &opponents})
        for (const CharacterResource& r : collection->Resources())
            if (!listed(r.id)) out.push_back(&r);
    return out;
}

void ResourceManager::describe(engine::res::Fields<ResourceManager>& f) {
    f.Field("heroes", &ResourceManager::heroes)
        .Field("partners", &ResourceManager::partners)
        .Field("opponents", &ResourceManager::opponents)
        .Field("assetUrl", &ResourceManager::assetUrl);
}

} // namespace game
