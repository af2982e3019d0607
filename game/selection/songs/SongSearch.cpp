/*
 * Filters songs in two passes over one source list, names first and then singers. Songs taken in
 * the first pass are skipped in the second, so none is added twice. The results and the folded
 * text are kept for the next call to narrow from.
 */
#include "game/selection/songs/SongSearch.h"

#include "game/core/text/StringUtils.h"

#include <algorithm>

namespace game {

// Changes A to Z and nothing else, so the bytes of multi-byte UTF-8 letters pass through
// untouched.
std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<Song> SongSearch::Search(const std::vector<Song>& visible, std::string_view text) {
    const std::string t = StringUtils::StripVietnameseAccents(text);
    // The narrowing test compares the texts as typed; only the matching below ignores case.
    const bool narrow = !lastSearchText_.empty() && t.find(lastSearchText_) != std::string::npos;
    // After "lo", the text "lov" scans the stored results, while "l" starts from the visible songs
    // again.
    const std::vector<Song> source = narrow ? listSongsSearched_ : visible;
    const std::string needle = LowerAscii(t);
    std::vector<Song> results;
    std::vector<bool> taken(source.size(), false);
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (LowerAscii(source[i].songNameUnicode).find(needle) != std::string::npos) {
            results.push_back(source[i]);
            taken[i] = true;
        }
    }
    for (std::size_t i = 0; i < source.size(); ++i)
        if (!taken[i] && LowerAscii(source[i].singerUnicode).find(needle) != std::string::npos)
            results.push_back(source[i]);
    listSongsSearched_ = results;
    lastSearchText_ = t;
    return results;
}

} // namespace game
