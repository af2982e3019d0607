#pragma once
// The free-play song list: which songs free play may show, the rows of the tab on show (all songs
// with a notice row ahead of the songs to unlock next, favourites, search results, online songs,
// new songs, one week), the search box's narrowing search, and the song before or after a song.
// Rows live in a recycling list: only the visible rows exist as song cards.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingListDataSource.h"
#include "game/core/modes/GameMode.h"
#include "game/core/records/Song.h"
#include "game/selection/songs/SongSearch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class InputField;
class RecyclingList;
class Slider;
class Text;
} // namespace engine::ui

namespace game {

struct SongData;
class SongUI;

/// The song list of a free-play screen.
class ListSongController : public engine::Component, public engine::ui::IRecyclingListDataSource {
public:
    ENGINE_COMPONENT(ListSongController)

    /// Row heights, canvas units.
    static constexpr float SONG_ROW_HEIGHT = 300.0f;
    static constexpr float NOTICE_ROW_HEIGHT = 120.0f;
    /// noticeIndex while there is no notice row.
    static constexpr int NO_NOTICE = 9999;
    /// Id of the placeholder song that stands for the notice row.
    static constexpr const char* NOTICE_ID = "text_notice";

    /// The packaged card of an ads song, used when the scene gives none.
    static constexpr const char* SONG_ADS_TEMPLATE = "Prefabs/SongAdsUI";

    /// Every song free play may show, in catalogue order; shared by every list, rebuilt on show.
    static inline std::vector<Song> listVisibleSongs;
    /// The songs that need the network; nothing adds to it.
    static inline std::vector<Song> listOnlineSongs;

    engine::Ref<engine::ui::RecyclingList> scroller;
    /// Card templates (inactive objects of the scene): plain, with song options, notice row, ads song.
    engine::Ref<SongUI> songPrefab, songPrefabNew, songAdsPrefab;
    engine::Ref<engine::ui::RecyclingListCell> textNoticeSongPrefab;
    /// Mirrors the vertical scroll position, or none.
    engine::Ref<engine::ui::Slider> verticalSlider;
    engine::Ref<engine::ui::InputField> searchInputField;
    /// Shown when a search finds nothing.
    engine::Ref<engine::ui::Text> informText;
    int noticeIndex = NO_NOTICE;
    /// The rows on show, in display order.
    std::vector<Song> listSongs;
    /// The catalogue's new songs.
    std::vector<Song> listNewSongs;
    /// The catalogue; LevelController's when not set.
    std::shared_ptr<SongData> songData;
    int currentTab = 1;
    /// The mode whose unlocks, favourites and ad counts the rows use.
    GameMode gameMode = GameMode::FreePlay;
    /// The week tab 6 shows.
    int selectedWeek = -1;
    int savedStartIndex = 0;
    SongSearch search;
    /// Told the id of a song a card of this list has just opened; optional.
    std::function<void(const std::string&)> onSongUnlocked;

    // --- Data source ---
    int GetNumberOfCells(engine::ui::RecyclingList& list) override;
    float GetCellViewSize(engine::ui::RecyclingList& list, int dataIndex) override;
    engine::ui::RecyclingListCell* GetCellView(engine::ui::RecyclingList& list, int dataIndex,
                                               int cellIndex) override;

    // --- Operations ---
    /// Rebuilds the rows for `tab` (1 all, 2 favourites, 3 search, 4 online, 5 new, 6 week) and
    /// jumps, with `jumpToFirstLocked`, to just above the first locked song.
    void loadListSong(int tab, bool jumpToFirstLocked);
    /// The rows of one week.
    void LoadListSongWeek(int week);
    /// The search box changed, or its search button was pressed: the search tab.
    void searchSongValueChange() { loadListSong(3, false); }
    void searchSong() { loadListSong(3, false); }
    /// Either search toggle: the next search starts again from every visible song.
    void onToggleSearch() { search.Reset(); }
    /// Reloads the current tab and restores the scroll position.
    void reloadData();
    /// Rows fetched again without rebuilding them.
    void reload();
    /// Opens every song of free play and lists all songs again.
    void unlockAllSong();
    /// The list scrolled: the slider follows.
    void OnScrollRect(engine::Vec2 position);
    /// The slider moved: the list follows.
    void OnVerticalSlide(float value);
    /// The first song of the level controller's list with that id, else of the online songs.
    const Song* getSongByID(const std::string& id) const;
    const Song* getNextSong(const std::string& id) const;
    const Song* getPreviousSong(const std::string& id) const;
    int getStarOfNextSong(const std::string& id) const;
    int getStarOfLastSong(const std::string& id) const;
    /// Index of the first song with that id in the level controller's list; -1 when absent.
    static int GetSongIndex(const std::string& id);
    /// Index just above the first locked song (0 when it is the first or every song is open).
    int getFirstSongLock() const;
    /// The ads a row still needs (never below 0, whatever the remote count says).
    int AdsRemaining(const Song& song) const;
    /// The ads that unlock a row's song (never below 0).
    static int TotalAds(const Song& song);
    /// Whether a row's song is open in the list's mode.
    bool IsRowUnlocked(const Song& song) const;

    /// Rebuilds listVisibleSongs from the level controller's list and the ads catalogue.
    void RebuildVisibleSongs();
    /// The all-songs rows with their notice row (noticeIndex set; NO_NOTICE when none).
    std::vector<Song> BuildAllSongRows(int* noticeIndexOut) const;
    /// The placeholder song of the notice row.
    static Song NoticeSong();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The templates the scene left out: the plain card for the options card, the packaged card
    /// for ads songs. Done before the first rows, since the scene sets its templates after it
    /// adds this list.
    void EnsureTemplates();
    bool started_ = false;
    bool templatesChecked_ = false;
};

} // namespace game
