#pragma once
// The run-wide selections of the non-character skins: note skins, health bars, touch effects and
// combo texts. Each takes its packaged collection when created, lets the cloud copy replace it on
// its first frame (and on every remote-configuration load), and on request loads the skin the
// player uses into a SkinObjectLoad for the game. No selection keeps the in-use skin: every game
// asks again, so a new choice counts from the next game.

#include "game/core/objects/Singleton.h"
#include "game/presentation/skins/SkinCollections.h"

#include <memory>
#include <string>

namespace game {

/// What a selection kind fixes: its collection's packaged path and cloud names.
struct SkinKind {
    const char* packagedPath;
    const char* remoteUrlKey;
    const char* bundleName;
    const char* downloadLog;
};

/// The shared part of the four selections.
template <class Self, class C>
class SkinSelection : public Singleton<Self> {
public:
    std::shared_ptr<const C> collection;

    /// Creates the instance when there is none.
    static void Init() { Self::Instance(); }
    /// The collection held now (packaged until a download succeeds).
    const C* Collection() {
        LoadPackaged();
        return collection.get();
    }
    /// Downloads the collection and, when the copy is readable and not empty, holds it.
    void LoadCollection();
    /// Binds the download to the remote-configuration loads; runs it now when there are none to
    /// wait for (no remote configuration, or its values have already arrived).
    void Start() override;

protected:
    void OnInstanceCreated() override { LoadPackaged(); }
    void LoadPackaged();
};

/// Note skins.
class SelectedNoteResource : public SkinSelection<SelectedNoteResource, ListNoteResourceCollection> {
public:
    ENGINE_COMPONENT(SelectedNoteResource)
    static const SkinKind KIND;
    /// Loads the in-use note skin's theme (a template holding a NoteThemeData) into `out`: the
    /// packaged "notes/<id>" for an item without a cloud address, else its download. Nothing for
    /// the default or an id the collection does not list (ignoring letter case).
    engine::Routine GetInUseNote(SkinObjectLoad& out);
    /// The in-use skin's item, else the first item, else none.
    const NoteThemeDataResource* GetCustomNote();
    void DeleteAllDownloadedAssetFiles();
};

/// Health bars.
class SelectedHealthBarResource : public SkinSelection<SelectedHealthBarResource, HealthBarCollection> {
public:
    ENGINE_COMPONENT(SelectedHealthBarResource)
    static const SkinKind KIND;
    /// Loads the in-use health bar (nothing while switched off remotely or with the default).
    engine::Routine GetCustomHealthBar(SkinObjectLoad& out);
    void DeleteAllDownloadedAssetFiles();
};

/// Touch effects.
class SelectedTouchEffectResource : public SkinSelection<SelectedTouchEffectResource, TouchEffectCollection> {
public:
    ENGINE_COMPONENT(SelectedTouchEffectResource)
    static const SkinKind KIND;
    /// Loads the in-use touch effect (nothing with the default).
    engine::Routine GetCustomTouchEffect(SkinObjectLoad& out);
    void DeleteAllDownloadedAssetFiles();
};

/// Combo texts.
class SelectedComboTextResource : public SkinSelection<SelectedComboTextResource, ComboTextCollection> {
public:
    ENGINE_COMPONENT(SelectedComboTextResource)
    static const SkinKind KIND;
    /// Loads the in-use combo text (nothing with the default).
    engine::Routine GetCustomComboText(SkinObjectLoad& out);
    void DeleteAllDownloadedAssetFiles();
};

} // namespace game
