/*
 * Chooses which songs free play shows, turns the chosen tab into rows and feeds those rows to a
 * recycling list. RebuildVisibleSongs fills the static listVisibleSongs; loadListSong derives
 * listSongs and noticeIndex from it or from another source, then has the scroller reload, which
 * reads them back through the data source methods. The rows and noticeIndex must therefore change
 * together before a reload. Start resolves the new songs, couples the slider to the scroll view
 * and loads the first rows, while OnDisable saves the row that reloadData later restores.
 */
#include "game/selection/songs/ListSongController.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/GameStatic.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StatePrefs.h"
#include "game/core/text/StringUtils.h"
#include "game/core/text/TextTranslator.h"
#include "game/presentation/Toast.h"
#include "game/selection/songs/SongUI.h"
#include "game/songs/LevelController.h"

#include <algorithm>

namespace game {
namespace {
const std::vector<Song>& LevelSongs() {
    // Static, so that the returned reference stays valid when there is no level controller.
    static const std::vector<Song> none;
    LevelController* level = LevelController::ins();
    return level ? level->listSong : none;
}
} // namespace

Song ListSongController::NoticeSong() {
    return Song(NOTICE_ID, "", "", "", false, false, true, true);
}

void ListSongController::RebuildVisibleSongs() {
    listVisibleSongs.clear();
    for (const Song& song : LevelSongs()) {
        if (song.week > GameConfig::MAX_WEEK_IN_GAME) continue;
        if (gameMode == GameMode::CharacterTestV2 && !song.hasVocal) continue;
        listVisibleSongs.push_back(song);
    }
    LevelController* level = LevelController::ins();
    // Ads songs skip the week and vocal filters above. The id test also covers ads songs already
    // appended, so a repeated id is added once, and the level controller's entry wins.
    if (level && level->songDataAds)
        for (const Song& song : level->songDataAds->listSong)
            if (std::none_of(listVisibleSongs.begin(), listVisibleSongs.end(),
                             [&](const Song& s) { return s.id == song.id; }))
                listVisibleSongs.push_back(song);
    for (Song& song : listVisibleSongs) {
        song.singerUnicode = StringUtils::StripVietnameseAccents(song.singer);
        song.songNameUnicode = StringUtils::StripVietnameseAccents(song.songName);
    }
}

std::vector<Song> ListSongController::BuildAllSongRows(int* noticeIndexOut) const {
    std::vector<Song> rows;
    rows.reserve(listVisibleSongs.size() + 1);
    int notice = NO_NOTICE;
    const int threshold = GameConfig::NUM_STARS_TO_UNLOCK_SONG;
    for (std::size_t i = 0; i < listVisibleSongs.size(); ++i) {
        const Song& song = listVisibleSongs[i];
        // The notice goes ahead of the first locked song that still needs ads, when both it and
        // the song before it are below the star threshold. The first song never qualifies, having
        // none before it. With A open, B locked and both short of stars, i is 1 and the rows
        // become A, notice, B with a notice index of 1; nothing was inserted earlier, so i is also
        // the row index.
        if (notice == NO_NOTICE && i > 0 && GameConfig::CAN_UNLOCK_SONG_BY_STARS >= 1 &&
            !PlayerDataStore::IsSongUnlockedInMode(gameMode, song) &&
            GameConfig::NUM_ADS_TO_UNLOCK_SONG - PlayerDataStore::GetAdsSongWatchCount(gameMode, song.id) >=
                1 &&
            GameStatic::getHighScoreStar(song.id) < threshold &&
            GameStatic::getHighScoreStar(listVisibleSongs[i - 1].id) < threshold) {
            notice = static_cast<int>(i);
            rows.push_back(NoticeSong());
        }
        rows.push_back(song);
    }
    if (noticeIndexOut) *noticeIndexOut = notice;
    return rows;
}

int ListSongController::GetNumberOfCells(engine::ui::RecyclingList&) {
    return static_cast<int>(listSongs.size());
}

float ListSongController::GetCellViewSize(engine::ui::RecyclingList&, int dataIndex) {
    // Relies on noticeIndex, while GetCellView recognises the notice by its id, so both must
    // describe the same rows.
    return dataIndex == noticeIndex ? NOTICE_ROW_HEIGHT : SONG_ROW_HEIGHT;
}

int ListSongController::TotalAds(const Song& song) {
    return std::max(0, song.IsOnline ? song.costAds : GameConfig::NUM_ADS_TO_UNLOCK_SONG);
}

int ListSongController::AdsRemaining(const Song& song) const {
    if (song.unlock) return 0;
    // The watch count can exceed the cost: 3 ads needed and 5 watched gives -2, clamped to 0.
    return std::max(0, TotalAds(song) - PlayerDataStore::GetAdsSongWatchCount(gameMode, song.id));
}

bool ListSongController::IsRowUnlocked(const Song& song) const {
    return (song.IsOnline && song.costAds == 0) || PlayerDataStore::IsSongUnlockedInMode(gameMode, song) ||
           song.songType == SongType::ADS;
}

engine::ui::RecyclingListCell* ListSongController::GetCellView(engine::ui::RecyclingList& list, int dataIndex,
                                                               int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listSongs.size())) return nullptr;
    const Song& s = listSongs[static_cast<std::size_t>(dataIndex)];
    if (s.id == NOTICE_ID) return list.GetCellView(textNoticeSongPrefab.Get());
    // An ads song without an ads template falls through to the other two cards, and the options
    // card is used only when the config enables it and its template exists.
    SongUI* prefab = s.songType == SongType::ADS && songAdsPrefab                  ? songAdsPrefab.Get()
                     : GameConfig::CUSTOM_SONG_OPTION_ENABLE >= 1 && songPrefabNew ? songPrefabNew.Get()
                                                                                   : songPrefab.Get();
    auto* card = static_cast<SongUI*>(list.GetCellView(prefab));
    if (!card) return nullptr;
    // The notice takes a row but no number. With the notice at row 1, row 0 shows 1 and row 2
    // shows 2. With no notice, the large NO_NOTICE value makes rows show their index plus one.
    const int number = dataIndex < noticeIndex ? dataIndex + 1 : dataIndex;
    card->listSongController = engine::Ref<ListSongController>(this);
    card->SetInfo(std::to_string(number), s, GameStatic::getHighScoreStar(s.id), AdsRemaining(s),
                  PlayerDataStore::IsFavoriteSong(gameMode, s.id), IsRowUnlocked(s), TotalAds(s), this);
    return card;
}

void ListSongController::loadListSong(int tab, bool jumpToFirstLocked) {
    EnsureTemplates();
    const std::string searchText = searchInputField ? searchInputField->text() : std::string();
    // An emptied search box goes back to the tab shown before the search, which works because case
    // 3 leaves currentTab alone. This must precede the rebuild and the switch, which both act on
    // the final tab.
    if (tab == 3 && searchText.empty()) tab = currentTab;
    if (informText) informText->gameObject()->SetActive(false);
    listSongs.clear();
    noticeIndex = NO_NOTICE;
    // Stays 0 outside tab 1, so the jump to the first locked song happens there alone.
    int b = 0;
    // A tab load reads the level controller's list afresh (a catalogue may have arrived since the
    // list was shown); the search keeps to the songs of the last load, which is what it narrows.
    if (tab == 1 || tab == 2) RebuildVisibleSongs();
    switch (tab) {
    case 1:
        currentTab = 1;
        listSongs = BuildAllSongRows(&noticeIndex);
        b = getFirstSongLock();
        break;
    case 2:
        currentTab = 2;
        for (const Song& song : listVisibleSongs)
            if (PlayerDataStore::IsFavoriteSong(gameMode, song.id) &&
                std::none_of(listSongs.begin(), listSongs.end(),
                             [&](const Song& s) { return s.id == song.id; }))
                listSongs.push_back(song);
        break;
    case 3:
        listSongs = search.Search(listVisibleSongs, searchText);
        if (listSongs.empty() && informText) informText->gameObject()->SetActive(true);
        break;
    case 4:
        ShowToast(TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault(
            "Cần mạng để chơi bài hát trong khu vực này !!!"));
        currentTab = 4;
        listSongs = listOnlineSongs;
        break;
    case 5:
        currentTab = 5;
        listSongs = listNewSongs;
        break;
    case 6:
        currentTab = 6;
        // The week's rows come straight from the level controller, not from listVisibleSongs;
        // without a controller the tab is empty.
        if (LevelController* level = LevelController::ins())
            listSongs = level->GetWeekSong(selectedWeek, gameMode);
        break;
    default:
        break;
    }
    ENGINE_LOG_INFO("song list: tab {}, {} rows{}", tab, listSongs.size(),
                    tab == 3 ? " for '" + searchText + "'" : "");
    if (scroller) {
        scroller->SetDataSource(this);
        scroller->ReloadData();
    }
    auto& prefs = prefs::Prefs();
    // The flag is consumed by the first load, whichever tab that is. Only with currentTab at 1
    // does it bring the toast and the top of the list, and the return then skips the jump below.
    if (prefs.GetInt("recent_add_new_songs") == 1) {
        prefs.DeleteKey("recent_add_new_songs");
        if (currentTab == 1) {
            if (scroller) scroller->ScrollToRow(0);
            ShowToast(
                TextTranslator::Instance()->GetCurrentLanguageTextByContentDefault("New songs update!!!"));
            return;
        }
    }
    // Leaves some rows in view above the locked song: if that song is at index 6, b is 5 and the
    // list scrolls to row 3. A b of 1 or 2 gives row 0.
    if (scroller) scroller->ScrollToRow(b >= 1 && jumpToFirstLocked ? std::max(b - 2, 0) : 0);
}

void ListSongController::LoadListSongWeek(int week) {
    selectedWeek = week;
    loadListSong(6, true);
}

void ListSongController::reloadData() {
    // Read before loadListSong, which deletes the key. When it was 1, the saved row is not
    // restored.
    const int r = prefs::Prefs().GetInt("recent_add_new_songs");
    loadListSong(currentTab, false);
    // Back to the row that was first on show when the list was hidden. The row after it would
    // scroll past the first card at the first show (nothing saved yet), cutting it off.
    if (r != 1 && scroller && scroller->lastVisibleRow() >= savedStartIndex + 1)
        scroller->ScrollToRow(savedStartIndex);
}

void ListSongController::reload() {
    if (scroller) scroller->ReloadData();
}

const Song* ListSongController::getSongByID(const std::string& id) const {
    // The pointer aims into the level controller's list or the online list, so it holds only until
    // that list changes.
    for (const Song& s : LevelSongs())
        if (s.id == id) return &s;
    for (const Song& s : listOnlineSongs)
        if (s.id == id) return &s;
    return nullptr;
}

const Song* ListSongController::getNextSong(const std::string& id) const {
    return GameStatic::getNextSong(LevelSongs(), id);
}

const Song* ListSongController::getPreviousSong(const std::string& id) const {
    return GameStatic::getPreviousSong(LevelSongs(), id);
}

int ListSongController::getStarOfNextSong(const std::string& id) const {
    const Song* s = getNextSong(id);
    return s ? GameStatic::getHighScoreStar(s->id) : 0;
}

int ListSongController::getStarOfLastSong(const std::string& id) const {
    const Song* s = getPreviousSong(id);
    return s ? GameStatic::getHighScoreStar(s->id) : 0;
}

int ListSongController::GetSongIndex(const std::string& id) {
    const auto& songs = LevelSongs();
    for (std::size_t i = 0; i < songs.size(); ++i)
        if (songs[i].id == id) return static_cast<int>(i);
    return -1;
}

int ListSongController::getFirstSongLock() const {
    const auto& songs = LevelSongs();
    for (std::size_t i = 0; i < songs.size(); ++i)
        if (!PlayerDataStore::IsSongUnlockedInMode(gameMode, songs[i]))
            return i == 0 ? 0 : static_cast<int>(i) - 1;
    return 0;
}

void ListSongController::unlockAllSong() {
    if (!songData) {
        ENGINE_LOG_ERROR("Song Data is null");
        return;
    }
    // The unlocks are stored under FreePlay, whatever gameMode this list has.
    for (const Song& song : LevelSongs())
        PlayerDataStore::SetSongUnlockedInMode(GameMode::FreePlay, song.id, 1);
    loadListSong(1, true);
}

void ListSongController::OnScrollRect(engine::Vec2 position) {
    // Set without notifying, since a notification would call OnVerticalSlide and move the list
    // again.
    if (verticalSlider) verticalSlider->SetValueWithoutNotify(position.y);
}

void ListSongController::OnVerticalSlide(float value) {
    if (engine::ui::ScrollView* view = scroller ? scroller->scrollView() : nullptr)
        view->SetVerticalNormalizedPosition(value);
}

void ListSongController::EnsureTemplates() {
    if (templatesChecked_) return;
    // Marked before the work, so a missing packaged card is looked for and warned about once, not
    // at each load.
    templatesChecked_ = true;
    if (!songPrefabNew) songPrefabNew = songPrefab;
    if (!songAdsPrefab) {
        // The packaged card is kept under this list, inactive, as the scene's own templates are.
        auto card = engine::res::Resources::Load<engine::res::Template>(SONG_ADS_TEMPLATE);
        engine::GameObject* copy = card ? card->Instantiate(transform()) : nullptr;
        if (copy) {
            copy->SetActive(false);
            songAdsPrefab = engine::Ref<SongUI>(copy->GetComponent<SongUI>());
        }
        if (!songAdsPrefab) ENGINE_LOG_WARN("song list: no ads card template '{}'", SONG_ADS_TEMPLATE);
    }
}

void ListSongController::OnEnable() {
    // The shared static list may have been filled under another list's gameMode, so it is filtered
    // again for this one.
    RebuildVisibleSongs();
}

void ListSongController::Start() {
    if (!songData)
        if (LevelController* level = LevelController::ins()) songData = level->songData;
    listNewSongs.clear();
    // New songs follow the order of the id list. An id absent from the catalogue is skipped, and
    // the break takes the first song when the catalogue repeats an id.
    if (songData)
        for (const std::string& id : songData->listNewSongsID)
            for (const Song& s : songData->listSong)
                if (s.id == id) {
                    listNewSongs.push_back(s);
                    break;
                }
    if (engine::ui::ScrollView* view = scroller ? scroller->scrollView() : nullptr) {
        engine::Ref<ListSongController> self(this);
        view->onValueChanged.AddListener([self](engine::Vec2 position) {
            if (self) self->OnScrollRect(position);
        });
    }
    if (verticalSlider) {
        engine::Ref<ListSongController> self(this);
        verticalSlider->onValueChanged.AddListener([self](float value) {
            if (self) self->OnVerticalSlide(value);
        });
    }
    started_ = true;
    // Comes last, because tab 5 takes its rows from the listNewSongs filled above.
    reloadData();
}

void ListSongController::OnDisable() {
    // A negative row is stored as 0, so reloadData has a valid row to scroll to.
    if (scroller) savedStartIndex = std::max(0, scroller->firstVisibleRow());
}

} // namespace game
