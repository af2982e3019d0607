/*
 * Keeps each selection's collection up to date and turns the player's stored skin id into a loaded
 * object. Start hooks LoadCollection to the remote-configuration event; LoadCollection picks an
 * address and starts a coroutine whose callback swaps the shared collection pointer. The loading
 * routines read the id from PlayerProfileStore, look it up in whatever collection is held at that
 * moment and report through the caller's SkinObjectLoad, which must outlive the routine. Since a
 * swap can happen while a skin is still downloading, they work on their own copy of the item.
 */
#include "game/presentation/skins/SelectedSkinResources.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/RemoteConfig.h"
#include "game/core/stores/PlayerProfileStore.h"
#include "game/online/backend/RequestReports.h"
#include "game/online/delivery/ObjectLoadReports.h"
#include "game/online/delivery/ObjectSources.h"
#include "game/presentation/skins/SkinCollectionLoad.h"
#include "game/songs/NoteThemeData.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <optional>

namespace game {

namespace {
// The size test must come first: std::equal takes its length from a alone and would read past a
// shorter b. Characters go in as unsigned char because std::tolower is undefined for negative
// values. "Neon" matches "neon", but not "neon2".
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The item of `id` in the collection, else the packaged item asset under `fallbackFolder`.
template <class C>
std::shared_ptr<const CharacterResource> FindItem(const C* collection, const std::string& id,
                                                  const std::string& fallbackFolder) {
    // The result is an object of its own, not a pointer into the vector, so it stays valid when a
    // download replaces the collection.
    if (collection)
        for (const auto& item : collection->Collection())
            if (SameIgnoringCase(item.Id(), id)) return std::make_shared<CharacterResource>(item);
    // The id is used here as stored, without folding its case: "gold" with "healthbars/items/"
    // loads "healthbars/items/gold". A null result becomes a failed load in LoadItem.
    return engine::res::Resources::Load<CharacterResource>(fallbackFolder + id);
}

// The item is taken by value so that the coroutine frame owns it across suspensions; out is only
// referenced.
engine::Routine LoadItem(std::shared_ptr<const CharacterResource> item, SkinObjectLoad& out) {
    if (!item) {
        out.failed = true;
        co_return;
    }
    co_await item->LoadAsset(out);
}
} // namespace

// The values follow the field order of SkinKind: packaged path, remote key, bundle name, log
// prefix.
const SkinKind SelectedNoteResource::KIND{"ListNoteResourceCollection", "NOTCU", "ListNoteResourceCollection",
                                          "DOWNLOAD NOTE: "};
const SkinKind SelectedHealthBarResource::KIND{"healthbars/HealthBarResourceCollection", "HEACU",
                                               "healthbarresourcecollection", "DOWNLOAD HEALTHBAR: "};
const SkinKind SelectedTouchEffectResource::KIND{"toucheffects/TouchEffectResourceCollection", "TOUEU",
                                                 "toucheffectresourcecollection", "DOWNLOAD TOUCH EFFECT: "};
const SkinKind SelectedComboTextResource::KIND{"combotexts/ComboTextResourceCollection", "CBTCU",
                                               "combotextresourcecollection", "DOWNLOAD COMBO TEXT: "};

template <class Self, class C>
void SkinSelection<Self, C>::LoadPackaged() {
    // Loads only into an empty pointer, so a downloaded copy is never overwritten by the packaged
    // one.
    if (!collection) collection = engine::res::Resources::Load<C>(Self::KIND.packagedPath);
}

template <class Self, class C>
void SkinSelection<Self, C>::LoadCollection() {
    // Has to run before the address is chosen, because the held collection supplies the fallback
    // address. A non-empty remote value wins; with neither, no download starts and the held
    // collection stays.
    LoadPackaged();
    std::string url = RemoteConfig::GetRemoteString(Self::KIND.remoteUrlKey);
    if (url.empty() && collection) url = collection->CloudAssetUrl();
    if (url.empty()) return;
    ENGINE_LOG_INFO("{}{}", Self::KIND.downloadLog, url);
    // The callback runs frames later, so it holds a Ref and checks it instead of capturing this.
    engine::Ref<Self> self = static_cast<Self*>(this);
    this->StartCoroutine(DownloadCollection<C>(Self::KIND.bundleName, url, [self](std::shared_ptr<C> copy) {
        if (Self* s = self.Get()) s->collection = std::move(copy);
    }));
}

template <class Self, class C>
void SkinSelection<Self, C>::Start() {
    LoadPackaged();
    RemoteConfig* remote = RemoteConfig::ins.Get();
    // Without a remote configuration no event will ever arrive, so the download runs at once, on
    // the collection's own address.
    if (!remote) return LoadCollection();
    engine::Ref<Self> self = static_cast<Self*>(this);
    remote->onRemoteConfigLoad.Connect([self] {
        if (Self* s = self.Get()) s->LoadCollection();
    });
    // Created after the remote values arrived: no later load will come to run it.
    if (remote->isLoad) LoadCollection();
}

// The member templates are defined in this source file, so other files can link against them only
// through these instantiations. A new kind of selection needs its own line here.
template class SkinSelection<SelectedNoteResource, ListNoteResourceCollection>;
template class SkinSelection<SelectedHealthBarResource, HealthBarCollection>;
template class SkinSelection<SelectedTouchEffectResource, TouchEffectCollection>;
template class SkinSelection<SelectedComboTextResource, ComboTextCollection>;

// ---------------------------------------------------------------------------------------------

engine::Routine SelectedNoteResource::GetInUseNote(SkinObjectLoad& out) {
    PlayerProfileStore profile;
    // Leaving here, or below for an unlisted id, sets neither object nor failed, so the caller can
    // tell "nothing to load" from a failed load.
    if (!profile.IsCustomNoteInUse()) co_return;
    const std::string id = profile.GetInUseNoteId();
    std::optional<NoteThemeDataResource> found;
    if (const ListNoteResourceCollection* c = Collection())
        for (const NoteThemeDataResource& item : c->listNotesThemeData)
            if (SameIgnoringCase(item.id, id)) {
                // A copy: a collection download may replace the list while the theme downloads.
                found = item;
                break;
            }
    if (!found) co_return;
    const NoteThemeDataResource item = *found;
    ENGINE_LOG_DEBUG("Use note: {}, {}", id, item.cloudAssetUrl);
    if (item.cloudAssetUrl.empty()) {
        // Uses the id as the collection spells it, which may differ in case from the stored one.
        out.object = engine::res::Resources::Load<engine::res::Template>("notes/" + item.id);
        out.failed = !out.object;
        co_return;
    }
    auto source = std::make_shared<DownloadedFileObjectSource>(item.cloudAssetUrl, item.id);
    // Stepped by hand instead of awaited, because each value the load yields has to be inspected:
    // progress is passed on, a result or a failure ends the loop.
    engine::Routine load = source->Load(nullptr, nullptr);
    while (load.Step()) {
        const std::any& value = load.Current();
        if (const auto* step = std::any_cast<RequestProgress>(&value)) out.progress = step->progress;
        if (const auto* loaded = std::any_cast<LoadedObjectResult>(&value)) {
            // A result that holds no template, or a null one, leaves out.object unset and so
            // counts as a failure below.
            if (const auto* templ = std::any_cast<std::shared_ptr<engine::res::Template>>(&loaded->value);
                templ && *templ) {
                ENGINE_LOG_DEBUG("LOAD CUSTOM NOTE: {}", (*templ)->GetComponent<NoteThemeData>()
                                                             ? "NoteThemeData"
                                                             : "no NoteThemeData");
                out.object = *templ;
            }
            break;
        }
        if (std::any_cast<LoadObjectFailed>(&value)) break;
        co_await engine::NextFrame{};
    }
    // The last reported progress may be short of 1, so success sets it explicitly. A load that
    // ends without a result arrives here too and is marked failed.
    if (out.object) out.progress = 1;
    out.failed = !out.object;
}

// The pointer leads into the held collection, so use it before a download can replace that
// collection, and do not store it. Unlike GetInUseNote, this does not ask whether a custom note is
// in use.
const NoteThemeDataResource* SelectedNoteResource::GetCustomNote() {
    const std::string id = PlayerProfileStore().GetInUseNoteId();
    ENGINE_LOG_INFO("Use note: {}", id);
    const ListNoteResourceCollection* c = Collection();
    if (!c || c->listNotesThemeData.empty()) return nullptr;
    for (const NoteThemeDataResource& item : c->listNotesThemeData)
        if (SameIgnoringCase(item.id, id)) return &item;
    return &c->listNotesThemeData.front();
}

void SelectedNoteResource::DeleteAllDownloadedAssetFiles() {
    if (const ListNoteResourceCollection* c = Collection())
        for (const NoteThemeDataResource& item : c->listNotesThemeData)
            CloudAssetLoader::DeleteDownloadedFile(item.cloudAssetUrl);
}

engine::Routine SelectedHealthBarResource::GetCustomHealthBar(SkinObjectLoad& out) {
    PlayerProfileStore profile;
    // Both conditions are tested before the id is read; a switch value of 0 leaves out untouched,
    // just like the default bar.
    if (GameConfig::CUSTOM_HEALTH_BAR_ENABLE < 1 || !profile.IsCustomHealthBarInUse()) co_return;
    const std::string id = profile.GetInUseHealthBarId();
    ENGINE_LOG_INFO("Use healthbar: {}", id);
    co_await LoadItem(FindItem(Collection(), id, "healthbars/items/"), out);
}

// Covers the items listed by the collection held at the time of the call.
void SelectedHealthBarResource::DeleteAllDownloadedAssetFiles() {
    if (const auto* c = Collection())
        for (const auto& item : c->collection) item.DeleteDownloadedFile();
}

engine::Routine SelectedTouchEffectResource::GetCustomTouchEffect(SkinObjectLoad& out) {
    PlayerProfileStore profile;
    if (!profile.IsCustomTouchEffectInUse()) co_return;
    const std::string id = profile.GetInUseTouchEffectId();
    ENGINE_LOG_INFO("Use touch effect: {}", id);
    // An id missing from the collection is not skipped as it is for notes: FindItem tries the
    // packaged item, and out.failed is set when that is missing too.
    co_await LoadItem(FindItem(Collection(), id, "toucheffects/items/"), out);
}

void SelectedTouchEffectResource::DeleteAllDownloadedAssetFiles() {
    if (const auto* c = Collection())
        for (const auto& item : c->collection) item.DeleteDownloadedFile();
}

engine::Routine SelectedComboTextResource::GetCustomComboText(SkinObjectLoad& out) {
    PlayerProfileStore profile;
    if (!profile.IsCustomComboTextInUse()) co_return;
    // The item is handed over by value, so it lives as long as the download that uses it.
    co_await LoadItem(FindItem(Collection(), profile.GetInUseComboTextId(), "combotexts/items/"), out);
}

void SelectedComboTextResource::DeleteAllDownloadedAssetFiles() {
    if (const auto* c = Collection())
        for (const auto& item : c->collection) item.DeleteDownloadedFile();
}

} // namespace game
