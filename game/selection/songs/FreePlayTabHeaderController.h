#pragma once
// The strip of tabs above the free-play list: all songs, new songs (when the catalogue has any),
// favourites, then one tab per story week that has songs for the list's mode, and the search box
// at the end. Touching a tab makes it active and loads its rows.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/selection/songs/TabHeader.h"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
}

namespace game {

class ListSongController;

/// A week tab: a tab with an icon and the week it shows.
class FreePlayTabHeader : public TabHeader {
public:
    ENGINE_COMPONENT(FreePlayTabHeader)
    engine::Ref<engine::ui::Image> icon;
    int week = 0;
    /// Takes the picture (when given) and fits the icon's height to it.
    void SetIcon(const std::string& iconName);
};

/// The free-play tab strip.
class FreePlayTabHeaderController : public TabController {
public:
    ENGINE_COMPONENT(FreePlayTabHeaderController)

    /// Makes one tab object under the strip with its caption; `weekTab` asks for a week tab.
    std::function<TabHeader*(engine::Transform* parent, const std::string& caption, bool weekTab)> makeTab;
    engine::Ref<engine::GameObject> gSearchBox;
    engine::Ref<ListSongController> listSongController;
    /// The strip's fixed tabs once built (the new-songs tab only when the catalogue has new songs).
    engine::Ref<TabHeader> tabAll, tabNew, tabFavorite;
    /// Runs when the strip has been built, so that the list's owner can light its tabs.
    std::function<void(FreePlayTabHeaderController&)> onBuilt;

    /// Builds the strip (on start).
    void Build();
    void Start() override { Build(); }
};

} // namespace game
