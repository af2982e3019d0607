#pragma once
// The stage backgrounds a picker offers: "Default Map" (each song's own stage), then every
// catalogue song whose stage may serve as a background. The loader adds them one catalogue song
// per fixed step, so a long catalogue never holds a frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/records/Song.h"
#include "game/selection/PickerItem.h"

namespace game {

class CharacterSelect;

/// The id of the default stage's cell.
inline constexpr const char* DEFAULT_MAP_ID = "default-map";

/// The sprite path of a song's character icon: catalogues name packaged icons by their sprite
/// name ("icon_opponent"), other icons by their path.
std::string SongIconSprite(const std::string& icon);
/// The song record that stands for the default stage.
Song DefaultMapSong();
/// The picker item of a song's stage: id, icon, and the text singer, "-----------", name.
PickerItem MapSelectItem(const Song& song);

/// Fills a picker with the stage backgrounds.
class MapSelectListLoad : public engine::Component {
public:
    ENGINE_COMPONENT(MapSelectListLoad)

    engine::Ref<CharacterSelect> BGSelect;
    /// Set when loading starts.
    bool isLoaded = false;

    /// Starts the loading once.
    void Start() override;
    /// Replaces the picker's items: the default stage, then one per background song, one fixed
    /// step per catalogue song.
    static engine::Routine LoadCells(engine::Ref<CharacterSelect> list);

private:
    engine::Routine LoadRoutine();
};

} // namespace game
