#pragma once
// The panel that opens one picker at a time: each Open... shows its list and hides the others
// (without the interstitial of a close), so the tabs switch between lists.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class CharacterSelect;
class CharacterResourceCollectionController;
class ListNoteSelect;
class MapSelect;
class ListSongSelectController;
class HealthBarListController;
class TouchEffectListController;
class ComboTextListController;
class ObjectDisplayController;

/// The pickers of one screen.
class SelectCharacterViewUI : public engine::Component {
public:
    ENGINE_COMPONENT(SelectCharacterViewUI)

    /// A picker asked for on a screen that has none (the song options' shortcuts): the pickers'
    /// screen opens on it, and its Back leads to `backScene` on its sub-screen `backSubScreen`.
    struct Request {
        void (SelectCharacterViewUI::*open)() = nullptr;
        std::string backScene, backSubScreen;
    };
    static inline std::optional<Request> requested;

    /// Shown before a picker opens: it brings up the pickers' display and hides what must not show
    /// beside a picker.
    engine::Ref<ObjectDisplayController> objectDisplayController;
    engine::Ref<CharacterResourceCollectionController> listHeroes, listPartners, listOpponents;
    engine::Ref<ListNoteSelect> listNotes;
    engine::Ref<MapSelect> listMaps;
    engine::Ref<ListSongSelectController> listSongs;
    engine::Ref<HealthBarListController> listHealthBars;
    engine::Ref<TouchEffectListController> listTouchEffect;
    engine::Ref<ComboTextListController> listComboText;
    /// Panels that are not pickers (the character-test grid): hidden whenever a picker opens.
    std::vector<engine::Ref<engine::GameObject>> otherPanels;

    void OpenListHeroes();
    void OpenListPartners();
    void OpenListOpponents();
    void OpenListNotes();
    void OpenListMaps();
    void OpenListSongs();
    void OpenListHealthBars();
    void OpenListTouchEffect();
    void OpenListComboText();
    /// Hides every picker and shows one of the other panels.
    void OpenPanel(engine::GameObject* panel);
    /// The picker shown now, or null.
    CharacterSelect* Shown() const;

private:
    void OpenOnly(CharacterSelect* list);
    /// Lets the engine drop the assets of the lists' previews no longer shown.
    void ClearCollections();
    std::vector<CharacterSelect*> Lists() const;
};

} // namespace game
