/*
 * Switches the screen between pickers so that one list at a time is open. Each Open... method
 * hands its list to OpenOnly, which brings up the display, hides the other panels and lists, frees
 * the old previews' assets and then opens the list. What is open is not stored anywhere: Shown
 * works it out from the lists' active flags.
 */
#include "game/selection/SelectCharacterViewUI.h"

#include "game/presentation/widgets/SmallWidgets.h"
#include "game/selection/CharacterResourceCollectionController.h"
#include "game/selection/ListNoteSelect.h"
#include "game/selection/ListSongSelectController.h"
#include "game/selection/MapSelect.h"
#include "game/selection/ObjectListControllers.h"

namespace game {

std::vector<CharacterSelect*> SelectCharacterViewUI::Lists() const {
    std::vector<CharacterSelect*> lists = {listHeroes.Get(),     listPartners.Get(),    listOpponents.Get(),
                                           listNotes.Get(),      listMaps.Get(),        listSongs.Get(),
                                           listHealthBars.Get(), listTouchEffect.Get(), listComboText.Get()};
    // Unassigned lists are dropped here, so callers can use the pointers without a null check.
    std::erase(lists, nullptr);
    return lists;
}

void SelectCharacterViewUI::OpenOnly(CharacterSelect* list) {
    if (ObjectDisplayController* display = objectDisplayController.Get()) display->Show();
    for (const auto& panel : otherPanels)
        if (engine::GameObject* g = panel.Get()) g->SetActive(false);
    // Must be read before the loop below, which hides the old list and with it the evidence. Going
    // from heroes to maps gives true; reopening maps while it is shown, or opening it with nothing
    // shown, gives false and keeps the assets.
    const bool leaving = Shown() && Shown() != list;
    for (CharacterSelect* other : Lists())
        if (other != list) other->gameObject()->SetActive(false);
    // The list left behind no longer needs its previews' assets.
    if (leaving) ClearCollections();
    // With an unassigned list everything has been hidden by now and nothing opens.
    if (list) list->Open();
}

void SelectCharacterViewUI::ClearCollections() {
    // The engine drops whatever no object holds, so one list's call serves them all.
    if (CharacterResourceCollectionController* heroes = listHeroes.Get())
        heroes->ClearCollection();
    else if (HealthBarListController* bars = listHealthBars.Get())
        bars->ClearCollection();
}

void SelectCharacterViewUI::OpenPanel(engine::GameObject* panel) {
    for (CharacterSelect* other : Lists()) other->gameObject()->SetActive(false);
    // A null panel matches no entry, so it hides them all.
    for (const auto& p : otherPanels)
        if (engine::GameObject* g = p.Get()) g->SetActive(g == panel);
}

CharacterSelect* SelectCharacterViewUI::Shown() const {
    for (CharacterSelect* list : Lists())
        if (list->gameObject()->activeSelf()) return list;
    return nullptr;
}

void SelectCharacterViewUI::OpenListHeroes() {
    OpenOnly(listHeroes.Get());
}
void SelectCharacterViewUI::OpenListPartners() {
    OpenOnly(listPartners.Get());
}
void SelectCharacterViewUI::OpenListOpponents() {
    OpenOnly(listOpponents.Get());
}
void SelectCharacterViewUI::OpenListNotes() {
    OpenOnly(listNotes.Get());
}
void SelectCharacterViewUI::OpenListMaps() {
    OpenOnly(listMaps.Get());
}
void SelectCharacterViewUI::OpenListSongs() {
    OpenOnly(listSongs.Get());
}
void SelectCharacterViewUI::OpenListHealthBars() {
    OpenOnly(listHealthBars.Get());
}
void SelectCharacterViewUI::OpenListTouchEffect() {
    OpenOnly(listTouchEffect.Get());
}
void SelectCharacterViewUI::OpenListComboText() {
    OpenOnly(listComboText.Get());
}

} // namespace game
