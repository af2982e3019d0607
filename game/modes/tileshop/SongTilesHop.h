#pragma once
// A tile-hop song record: one file of the packaged folder "Songs", naming a song of the catalogue
// with its music and tempo, and the stars its player has earned on the track (kept in the
// preferences under the record's name followed by "Stars").

#include <string>
#include <vector>

namespace game::TilesHop {

/// One tile-hop song record.
struct SongTilesHop {
    /// The record's name, as shown on the song list; its stars are stored under name + "Stars".
    std::string name;
    /// The catalogue song the record stands for.
    std::string songId;
    /// Its music file.
    std::string song;
    int BPM = 0;
    int stars = 0;

    /// Reads the stored stars (0 when none are).
    void LoadStars();
    /// Stores `earned` stars unless as many were earned before; true when the count rose.
    bool RaiseStars(int earned);

    /// Every record of the packaged folder "Songs", in file-name order; a file that cannot be read
    /// is left out with a log line.
    static std::vector<SongTilesHop> LoadAll();
};

} // namespace game::TilesHop
