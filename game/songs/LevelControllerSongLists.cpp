// LevelController: the base list built from the catalogue, the per-mode song list, the week-list
// override text and the song recommendations.

#include "engine/debug/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/math/RandomPick.h"
#include "game/core/stores/PathId.h"
#include "game/songs/LevelController.h"
#include "game/songs/SongListOrder.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Turns the catalogue into an ordered base list, derives from it the list the current game mode
// plays, and picks recommendations from that. listSong is recomputed from listSongBase, or from
// the event or character test catalogue, on every UpdateListSong, so a week override from
// ChangeListSongWeek lasts only until the next one. Songs whose id fails the path check are
// dropped as they pass from a catalogue into these lists.
constexpr int RECOMMEND_LIST_SIZE = 10;
constexpr int RECOMMEND_NEW_SONGS = 3;
constexpr int RECOMMEND_HOT_SONGS = 3;
constexpr std::string_view CATALOGUE_SONG_USE = "a catalogue song";

// Catalogues come from the cloud, and a song id becomes "maps/" + id, "/bundles/" + id and chart file
// names; a song whose id could name another folder is left out of every list.
bool IsListable(const Song& song) {
    return PathId::CheckSafe(song.id, CATALOGUE_SONG_USE);
}

std::vector<Song> ListableSongsOf(const std::shared_ptr<SongData>& catalogue) {
    std::vector<Song> songs;
    if (!catalogue) return songs;
    for (const Song& song : catalogue->listSong)
        if (IsListable(song)) songs.push_back(song);
    return songs;
}

template <class Keep>
std::vector<Song> Filter(const std::vector<Song>& songs, Keep keep) {
    std::vector<Song> kept;
    for (const Song& song : songs)
        if (keep(song)) kept.push_back(song);
    return kept;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void LevelController::PrepareListSong() {
    if (songData) {
        std::vector<Song>& catalogue = songData->listSong;
        // Prices and week numbers are written into the catalogue itself; the base list copies the
        // songs afterwards and so carries both.
        SongListOrder::ApplyUnlockPrices(catalogue);
        std::vector<std::size_t> order =
            SongListOrder::OrderByWeekDigits(catalogue, GameConfig::SEED_WEEK_SORT);
        // Unlistable songs leave the order before the weeks are renumbered, so the numbering is
        // worked out from the listed songs alone. The order holds indexes into the catalogue,
        // which must keep its size until the copy below is done.
        std::erase_if(order, [&](std::size_t i) { return !IsListable(catalogue[i]); });
        SongListOrder::RenumberWeeks(catalogue, order);
        listSongBase.clear();
        listSongBase.reserve(order.size());
        for (std::size_t i : order) listSongBase.push_back(catalogue[i]);
    }
    // Runs even without songData, as the event and character test modes read catalogues of their
    // own.
    UpdateListSong();
}

// The lists have to be rebuilt before the week graph, which reads its weeks from listSong.
void LevelController::PrepareListSong(std::shared_ptr<SongData> catalogue) {
    songData = std::move(catalogue);
    PrepareListSong();
    BuildWeekRelationships();
}

void LevelController::UpdateListSong() {
    switch (gameMode) {
    case GameMode::StoryMode:
        listSong = Filter(listSongBase, [](const Song& s) { return !s.isFreePlayOnly; });
        break;
    case GameMode::EventMode:
        listSong = ListableSongsOf(eventSongData);
        break;
    case GameMode::CharacterTest:
        listSong = ListableSongsOf(songDataCharacterTest);
        break;
    case GameMode::FreePlayNoteUp:
        listSong = Filter(listSongBase, [](const Song& s) { return s.hasNoteUpMode; });
        break;
    case GameMode::StoryModeNoteUp:
        listSong = Filter(listSongBase, [](const Song& s) { return s.hasNoteUpMode && !s.isFreePlayOnly; });
        break;
    default:
        listSong = listSongBase;
        break;
    }
}

void LevelController::UpdateSongDataAds(std::shared_ptr<SongData> catalogue) {
    songDataAds = std::move(catalogue);
    if (!songDataAds) return;
    for (Song& song : songDataAds->listSong) song.songType = SongType::ADS;
}

const Song* LevelController::FindCatalogueSong(std::string_view id) const {
    if (!songData) return nullptr;
    // The first song with the id decides: if it is not listable the result is null, even if a
    // later one shares the id. The pointer leads into songData and lasts only as long as that
    // catalogue's list stays unchanged.
    for (const Song& song : songData->listSong)
        if (song.id == id) return IsListable(song) ? &song : nullptr;
    return nullptr;
}

// Reads text such as "w3:a,,b": the songs of week w3 give way to a and b, in that order. Empty and
// unknown ids are skipped, so "w3:" alone takes the week out of the list.
void LevelController::ChangeListSongWeek(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        ENGINE_LOG_WARN("week song list '{}' has no week id before ':'; list unchanged", text);
        return;
    }
    const std::string_view week = text.substr(0, colon);
    std::vector<Song> replacement;
    std::string_view rest = text.substr(colon + 1);
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view id = rest.substr(0, comma);
        if (!id.empty())
            if (const Song* song = FindCatalogueSong(id)) replacement.push_back(*song);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }

    // The word "all" in place of a week id swaps the whole list, not one week.
    if (week == "all") {
        listSong = std::move(replacement);
        return;
    }
    auto inWeek = [week](const Song& song) { return song.weekId == week; };
    // Kept as an offset because erasing invalidates iterators. If the week has no songs, this is
    // the list's size and the replacement goes to the end.
    const auto insertAt = std::find_if(listSong.begin(), listSong.end(), inWeek) - listSong.begin();
    std::erase_if(listSong, inWeek);
    // Only songs of the week stood from its first song on, so that position is still where it stood.
    listSong.insert(listSong.begin() + insertAt, replacement.begin(), replacement.end());
}

// Takes all other songs of the current week first, then draws new and hot songs, then fills up
// with the rest. Ten is the size to fill up to, not a cap: a week with twelve other songs returns
// at least twelve.
std::vector<Song> LevelController::GetListSongRecommend(const Song& current) const {
    std::vector<Song> recommended =
        Filter(listSong, [&](const Song& s) { return s.weekId == current.weekId && s.id != current.id; });

    // Each draw takes distinct songs from its candidates and never asks for more than they hold.
    auto addDraw = [&](const std::vector<Song>& candidates, int count) {
        for (Song& song : RandomPick::TakeRandom(candidates, count)) recommended.push_back(std::move(song));
    };
    if (songData) {
        addDraw(Filter(listSong,
                       [&](const Song& s) {
                           return s.id != current.id && Contains(songData->listNewSongsID, s.id);
                       }),
                RECOMMEND_NEW_SONGS);
        addDraw(Filter(listSong,
                       [&](const Song& s) {
                           return s.id != current.id && Contains(songData->listHotSongsID, s.id);
                       }),
                RECOMMEND_HOT_SONGS);
    }
    // The size is cast to int so that the difference can go below zero. With 2 week songs, 3 new
    // and 1 hot, 4 are missing; with 12 the result is negative and nothing is filled in.
    const int missing = RECOMMEND_LIST_SIZE - static_cast<int>(recommended.size());
    if (missing > 0) {
        std::vector<Song> others = Filter(listSong, [&](const Song& s) {
            if (s.id == current.id) return false;
            return std::none_of(recommended.begin(), recommended.end(),
                                [&](const Song& r) { return r.id == s.id; });
        });
        addDraw(others, missing);
    }
    return recommended;
}

} // namespace game
