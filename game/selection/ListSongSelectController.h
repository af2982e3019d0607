#pragma once
// The picker of the song whose music serves for every other song, or the default song (each
// song's own music). Its rows are the catalogue's songs after a "Default Song" row; the in-use row
// is clicked and used once, on its first refresh.

#include "game/core/records/Song.h"
#include "game/selection/CharacterSelect.h"

#include <string>
#include <vector>

namespace game {

/// Song music.
class ListSongSelectController : public CharacterSelect {
public:
    ENGINE_COMPONENT(ListSongSelectController)

    static constexpr const char* DEFAULT_SONG_ID = "default-song";

    /// The rows' songs: the default-song entry, then the catalogue.
    std::vector<Song> songList;
    /// The id of the row last clicked; the stored choice at start.
    std::string selectedSongId;
    /// The in-use row is clicked and used once, when first refreshed.
    bool isFirstSelection = true;

    void UpdateStateCell(int index) override;
    void OnEnable() override;

    /// The row text of a song: "Week N", nine hyphens, the name, on three lines.
    static std::string RowText(const Song& song);
    /// The row's description (translated).
    static std::string Description(const Song& song);

protected:
    void InitList() override;
    engine::Routine ShowCellRoutine(int index) override;

private:
    void BuildRows();
    bool rowsBuilt_ = false;
};

} // namespace game
