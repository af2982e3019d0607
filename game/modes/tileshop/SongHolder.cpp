/*
 * Fills one line of the song list: the stored stars are read again on each refresh, so a newly
 * earned star shows without reloading the record.
 */
#include "game/modes/tileshop/SongHolder.h"

namespace game::TilesHop {

void SongHolder::SetSong(const SongTilesHop& record) {
    song = record;
    UpdateInfo();
}

void SongHolder::UpdateInfo() {
    song.LoadStars();
    for (int i = 0; i < 3; ++i)
        if (engine::ui::Image* star = stars[static_cast<std::size_t>(i)].Get())
            star->color = i < song.stars ? activeStars : inactiveStars;
    if (engine::ui::Text* label = songName.Get()) label->SetText(song.name);
}

} // namespace game::TilesHop
