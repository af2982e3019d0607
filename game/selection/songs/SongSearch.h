#pragma once
// The free-play search: accent-folded, case-insensitive containment on song names first, then on
// singers. While the player keeps typing (the new text contains the previous one) only the
// previous results are searched again, so each keystroke scans fewer songs.

#include "game/core/records/Song.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One search box's state: the last folded text and its results.
class SongSearch {
public:
    /// The songs of `visible` (or of the last results, when `text` extends the last text) whose
    /// folded name, then folded singer, contains the folded `text`; an empty text matches all.
    std::vector<Song> Search(const std::vector<Song>& visible, std::string_view text);
    /// Forgets the last text, so the next search starts again from every visible song.
    void Reset() { lastSearchText_.clear(); }
    /// The folded text of the last search.
    const std::string& lastSearchText() const { return lastSearchText_; }

private:
    std::string lastSearchText_;
    std::vector<Song> listSongsSearched_;
};

/// Lower-cased ASCII form used for the containment tests.
std::string LowerAscii(std::string_view text);

} // namespace game
