#pragma once
// The collections of the non-character skins: health bars, touch effects and combo texts share
// one form (`collection`, `_cloudAssetUrl`, `cloudAssetItems`); the note skins have their own
// (`listNotesThemeData`, `cloudAssetUrl`, `cloudAssetItems`) and always answer the id
// "ListNoteResourceCollection".

#include "engine/res/Fields.h"
#include "game/presentation/skins/CharacterResource.h"
#include "game/presentation/skins/SkinLoad.h"

#include <string>
#include <vector>

namespace game {

/// A collection of skin items of type T.
template <class T>
class BaseCustomObjectCollection {
public:
    /// The asset's own name (its Id).
    std::string name;
    std::vector<T> collection;
    std::string _cloudAssetUrl;
    std::vector<CloudAssetItem> cloudAssetItems;

    const std::vector<T>& Collection() const { return collection; }
    const std::string& Id() const { return name; }
    const std::string& CloudAssetUrl() const { return _cloudAssetUrl; }

    static void describe(engine::res::Fields<BaseCustomObjectCollection>& f) {
        f.Field("name", &BaseCustomObjectCollection::name)
            .Field("collection", &BaseCustomObjectCollection::collection)
            .Field("_cloudAssetUrl", &BaseCustomObjectCollection::_cloudAssetUrl)
            .Field("cloudAssetItems", &BaseCustomObjectCollection::cloudAssetItems);
    }
};

using CustomObjectCollection = BaseCustomObjectCollection<CustomObjectResource>;
using HealthBarCollection = CustomObjectCollection;
using TouchEffectCollection = BaseCustomObjectCollection<TouchEffectResource>;
using ComboTextCollection = BaseCustomObjectCollection<ComboTextResource>;

/// One note skin of the note collection.
struct NoteThemeDataResource {
    std::string id;
    /// The name the picker shows; the id when the collection gives none.
    std::string displayName;
    std::string iconSprite;
    bool canUnlockByAds = true;
    std::string cloudAssetUrl;
    std::vector<CloudAssetItem> cloudAssetItems;

    const std::string& Id() const { return id; }
    bool CanUnlockByAds() const { return canUnlockByAds; }
    const std::string& DisplayName() const { return displayName.empty() ? id : displayName; }
    const std::string& Icon() const { return iconSprite; }

    static void describe(engine::res::Fields<NoteThemeDataResource>& f) {
        f.Field("id", &NoteThemeDataResource::id)
            .Field("displayName", &NoteThemeDataResource::displayName)
            .Field("iconSprite", &NoteThemeDataResource::iconSprite)
            .Field("canUnlockByAds", &NoteThemeDataResource::canUnlockByAds)
            .Field("cloudAssetUrl", &NoteThemeDataResource::cloudAssetUrl)
            .Field("cloudAssetItems", &NoteThemeDataResource::cloudAssetItems);
    }
};

/// The note skins.
class ListNoteResourceCollection {
public:
    std::vector<NoteThemeDataResource> listNotesThemeData;
    std::string cloudAssetUrl;
    std::vector<CloudAssetItem> cloudAssetItems;

    const std::vector<NoteThemeDataResource>& Collection() const { return listNotesThemeData; }
    /// Always "ListNoteResourceCollection", whatever the asset is called.
    std::string Id() const { return "ListNoteResourceCollection"; }
    const std::string& CloudAssetUrl() const { return cloudAssetUrl; }

    static void describe(engine::res::Fields<ListNoteResourceCollection>& f) {
        f.Field("listNotesThemeData", &ListNoteResourceCollection::listNotesThemeData)
            .Field("cloudAssetUrl", &ListNoteResourceCollection::cloudAssetUrl)
            .Field("cloudAssetItems", &ListNoteResourceCollection::cloudAssetItems);
    }
};

} // namespace game
