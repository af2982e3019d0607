/*
 * Builds the tab strip and ties each tab to a load of the song list. Build makes the tabs through
 * the makeTab callback, gives each a closure that calls ListSongController with a tab number or
 * week, then places the search box, activates the first tab and calls onBuilt. Without makeTab it
 * stops after clearing the old references, and onBuilt does not run.
 */
#include "game/selection/songs/FreePlayTabHeaderController.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/presentation/widgets/UiUtils.h"
#include "game/selection/songs/ListSongController.h"
#include "game/selection/songs/SelectionArt.h"
#include "game/songs/LevelController.h"

namespace game {

void FreePlayTabHeader::SetIcon(const std::string& iconName) {
    if (!icon) return;
    // An empty name keeps the present sprite, and the height is still fitted to it.
    if (!iconName.empty()) icon->sprite = SelectionArt::CharacterIcon(iconName);
    UiUtils::SetImageHeightByAspect(icon.Get());
}

void FreePlayTabHeaderController::Build() {
    tabs.clear();
    tabAll = tabNew = tabFavorite = {};
    if (!makeTab) return;
    // The closures outlive this call, so they copy this reference and test it when they run.
    engine::Ref<ListSongController> list = listSongController;
    auto add = [&](const std::string& caption, bool weekTab, std::function<void()> load) -> TabHeader* {
        TabHeader* tab = makeTab(transform(), caption, weekTab);
        if (!tab) return nullptr;
        tab->transform()->SetLocalScale({1, 1, 1});
        tab->controller = engine::Ref<TabController>(this);
        tab->onSelected = std::move(load);
        tabs.emplace_back(tab);
        return tab;
    };
    tabAll = add("ALL", false, [list] {
        if (list) list->loadListSong(1, true);
    });
    LevelController* level = LevelController::ins();
    if (level && level->songData && !level->songData->listNewSongsID.empty())
        tabNew = add("NEW", false, [list] {
            if (list) list->loadListSong(5, true);
        });
    tabFavorite = add("Favorite", false, [list] {
        if (list) list->loadListSong(2, true);
    });
    if (level) {
        const GameMode mode = list ? list->gameMode : GameMode::FreePlay;
        // The upper bound is inclusive: a maximum of 3 asks for weeks 0, 1, 2 and 3. A week with
        // no songs for the mode gets no tab.
        for (int w = 0; w <= level->GetMaxWeekLocal(); ++w) {
            const std::vector<Song> songs = level->GetWeekSong(w, mode);
            if (songs.empty()) continue;
            const Song& first = songs.front();
            const int week = first.week;
            TabHeader* tab = add(first.singer, true, [list, week] {
                if (list) list->LoadListSongWeek(week);
            });
            // The cast gives null for a null tab or a plain one, so only real week tabs get a week
            // and icon.
            if (auto* weekTab = dynamic_cast<FreePlayTabHeader*>(tab)) {
                weekTab->week = week;
                weekTab->SetIcon(first.opCharacterIcon);
            }
        }
    }
    if (gSearchBox) {
        gSearchBox->transform()->SetParent(transform(), false);
        gSearchBox->transform()->SetLocalScale({1, 1, 1});
    }
    // All tabs are switched off first, so that the first one ends as the only active tab.
    for (auto& tab : tabs)
        if (tab) tab->setActive(false);
    if (!tabs.empty() && tabs.front()) tabs.front()->setActive(true);
    if (onBuilt) onBuilt(*this);
}

} // namespace game
