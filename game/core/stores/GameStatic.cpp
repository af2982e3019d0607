/*
 * Reads and writes player values in the preference store under fixed or id-based keys, and answers
 * questions about songs: neighbours in a list, lock state and files on disk. The plain setters
 * write one value and then call SaveNow, so the change does not wait for a later save. Lists are
 * kept as comma-separated text and structured data as JSON text; JSON of the wrong shape reads as
 * absent or empty. Lock state comes from PlayerDataStore, and the key forms of the game modes from
 * GameModeTable.
 */
#include "game/core/stores/GameStatic.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/config/GameConfig.h"
#include "game/core/math/SaturatingAdd.h"
#include "game/core/modes/GameModeTable.h"
#include "game/core/services/UrlOpener.h"
#include "game/core/stores/PathId.h"
#include "game/core/stores/PlayerDataStore.h"
#include "game/core/stores/StatePrefs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace game {
namespace {
using prefs::Prefs;
using prefs::SaveNow;

std::string Key(std::string_view prefix, std::string_view id) {
    return std::string(prefix) + std::string(id);
}

/// Split at every ",", keeping empty entries; an empty text is an empty list.
std::vector<std::string> SplitComma(std::string_view text) {
    std::vector<std::string> parts;
    // Without this test the loop would answer one empty entry for an empty text.
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // The piece after the last comma is added before leaving, so "a,,b" gives a, an empty
        // entry and b, and "a," gives a and an empty entry.
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// Reverses SplitComma for ids without commas, except that a list of one empty id reads back as no
// entries.
std::string JoinComma(std::span<const std::string> parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ',';
        text += parts[i];
    }
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because tolower is undefined for most negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool FileInDataFolder(const std::string& relative) {
    const auto path = engine::store::DataFolder::Resolve(relative);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

// The first match wins when ids repeat. Callers must test for -1 before using the result as an
// unsigned index.
int IndexOf(std::span<const Song> listSong, std::string_view id) {
    for (size_t i = 0; i < listSong.size(); ++i)
        if (listSong[i].id == id) return static_cast<int>(i);
    return -1;
}

constexpr std::string_view kBuyCoinLogKey = "log_buy_coin_data";
} // namespace

void GameStatic::Awake() {
    ins = this;
}

// --- Key builders ---

std::string GameStatic::MakeKeyForTwoRallekMode(std::string_view key) {
    // GameModeTable must have an entry for the mode, as the result of Find is dereferenced
    // directly; the other three builders rely on the same.
    return GameModeTable::Find(GameMode::TwoRallek)->keyForm.Apply(key);
}

std::string GameStatic::MakeKeyForShottingGameMode(std::string_view key) {
    return GameModeTable::Find(GameMode::FreePlayShottingGame)->keyForm.Apply(key);
}

std::string GameStatic::MakeKeyForCharacterTestMode(std::string_view key, std::string_view characterId) {
    return GameModeTable::Find(GameMode::CharacterTest)->keyForm.Apply(key, characterId);
}

std::string GameStatic::MakeKeyForTilesHopMode(std::string_view key) {
    return GameModeTable::Find(GameMode::TilesHopFreePlay)->keyForm.Apply(key);
}

// --- Song-list queries ---

const Song* GameStatic::getSongByID(std::span<const Song> listSong, std::string_view id) {
    const int index = IndexOf(listSong, id);
    // Points into the caller's list, so it is valid only while those elements stay in place.
    // getNextSong and getPreviousSong answer the same kind of pointer.
    return index < 0 ? nullptr : &listSong[static_cast<size_t>(index)];
}

const Song* GameStatic::getNextSong(std::span<const Song> listSong, std::string_view id) {
    const int index = IndexOf(listSong, id);
    // An unknown id and the last song both answer null. In a list of three, index 1 leads to index
    // 2, and index 2 has no next because 2 + 1 reaches the size.
    if (index < 0 || static_cast<size_t>(index) + 1 >= listSong.size()) return nullptr;
    return &listSong[static_cast<size_t>(index) + 1];
}

const Song* GameStatic::getPreviousSong(std::span<const Song> listSong, std::string_view id) {
    const int index = IndexOf(listSong, id);
    // Covers -1 (unknown id) and 0 (first song) in one test; without it the subtraction below
    // would wrap to a huge index.
    if (index <= 0) return nullptr;
    return &listSong[static_cast<size_t>(index) - 1];
}

std::vector<Song> GameStatic::getListSongLocked(std::span<const Song> listSong, GameMode mode) {
    std::vector<Song> locked;
    for (const Song& song : listSong)
        if (!PlayerDataStore::IsSongIdUnlockedInMode(mode, song.id)) locked.push_back(song);
    return locked;
}

std::vector<Song> GameStatic::getListSongUnLocked(std::span<const Song> listSong, GameMode mode) {
    std::vector<Song> unlocked;
    for (const Song& song : listSong)
        if (PlayerDataStore::IsSongIdUnlockedInMode(mode, song.id)) unlocked.push_back(song);
    return unlocked;
}

std::vector<std::string> GameStatic::getListSongIDToUnlock(std::span<const Song> listSong, GameMode mode,
                                                           std::string_view excludedId, int count) {
    std::vector<std::string> ids;
    for (const Song& song : listSong) {
        // The excluded song is skipped even when it is locked. With songs a to e, a excluded, b
        // unlocked and count 2, the answer is c and d, and e is not looked at.
        if (song.id == excludedId || PlayerDataStore::IsSongIdUnlockedInMode(mode, song.id)) continue;
        ids.push_back(song.id);
        if (static_cast<int>(ids.size()) >= count) break;
    }
    return ids;
}

// Answers the index just before the first locked song, not that song's own: with the first lock at
// index 3 the answer is 2. A lock at index 0, a list without locks and an empty list all answer 0,
// so 0 alone does not tell them apart.
int GameStatic::getFirstSongLock(std::span<const Song> listSong, GameMode mode) {
    for (size_t i = 0; i < listSong.size(); ++i)
        if (!PlayerDataStore::IsSongIdUnlockedInMode(mode, listSong[i].id))
            return i == 0 ? 0 : static_cast<int>(i) - 1;
    return 0;
}

// --- Stored song values ---

std::string GameStatic::getLastSongID() {
    return Prefs().GetString("last_song_id", GameConfig::DEFAULT_LAST_SONG_ID);
}

void GameStatic::setLastSongID(std::string_view id) {
    Prefs().SetString("last_song_id", id);
    SaveNow();
}

std::string GameStatic::getSongName(std::string_view id) {
    return Prefs().GetString(Key("song_name_", id));
}

void GameStatic::setSongName(std::string_view id, std::string_view name) {
    Prefs().SetString(Key("song_name_", id), name);
    SaveNow();
}

std::string GameStatic::getSingerName(std::string_view id) {
    return Prefs().GetString(Key("singer_name_", id));
}

void GameStatic::setSingerName(std::string_view id, std::string_view name) {
    Prefs().SetString(Key("singer_name_", id), name);
    SaveNow();
}

std::optional<nlohmann::json> GameStatic::getSongInfo(std::string_view id) {
    const std::string text = Prefs().GetString(Key("song_info_", id));
    if (text.empty()) return std::nullopt;
    nlohmann::json info = engine::res::ParseBoundedJson(text, "stored song info");
    if (!info.is_object()) {
        ENGINE_LOG_WARN("stored song info of {} is not a JSON object; ignored", id);
        return std::nullopt;
    }
    return info;
}

void GameStatic::setSongInfo(std::string_view id, const nlohmann::json& info) {
    // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
    // throw. getSongInfo accepts only an object, so other JSON stored here is not read back.
    Prefs().SetString(Key("song_info_", id),
                      info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    SaveNow();
}

bool GameStatic::isSetupStatusListSong(int version) {
    // A higher stored version also counts: with 5 stored, asking for 3 is true and for 6 false.
    return Prefs().GetInt("setup_song_data_version") >= version;
}

void GameStatic::setupStatusListSong(int version) {
    Prefs().SetInt("setup_song_data_version", version);
    SaveNow();
}

int GameStatic::getHighScoreStar(std::string_view id) {
    return Prefs().GetInt(Key("high_score_star_", id));
}

// --- Unlock history ---

int GameStatic::getTotalNumberSongUnlock() {
    return Prefs().GetInt("total_number_song_unlock");
}

void GameStatic::setTotalNumberSongUnlock(int count) {
    Prefs().SetInt("total_number_song_unlock", count);
    SaveNow();
}

void GameStatic::countTotalNumberSongUnlock() {
    setTotalNumberSongUnlock(SaturatingAdd(getTotalNumberSongUnlock(), 1));
}

std::vector<std::string> GameStatic::getListSongsExtra() {
    return SplitComma(Prefs().GetString("list_song_extra_id"));
}

void GameStatic::setListSongsExtra(std::span<const std::string> ids) {
    Prefs().SetString("list_song_extra_id", JoinComma(ids));
    SaveNow();
}

void GameStatic::addSongExtra(std::string_view id) {
    std::string list = Prefs().GetString("list_song_extra_id");
    // An empty list must start without a comma, because SplitComma would read ",7" as an empty
    // entry and 7. An id already in the list is added again.
    list = list.empty() ? std::string(id) : list + "," + std::string(id);
    Prefs().SetString("list_song_extra_id", list);
    SaveNow();
    Prefs().SetInt("recent_add_new_songs", 1);
}

void GameStatic::SetRecentAddNewSongsFlag(int value) {
    Prefs().SetInt("recent_add_new_songs", value);
    SaveNow();
}

std::vector<std::string> GameStatic::getListLastSongsUnlock() {
    return SplitComma(Prefs().GetString("last_songs_unlock"));
}

void GameStatic::setListLastSongsUnlock(std::span<const std::string> ids) {
    Prefs().SetString("last_songs_unlock", JoinComma(ids));
    SaveNow();
}

void GameStatic::setLastSongsUnlock(std::string_view id) {
    std::vector<std::string> history = getListLastSongsUnlock();
    // The front is the oldest entry: with a capacity of 3, a, b, c and a new d become b, c, d. The
    // empty test keeps erase valid even for a capacity of 0.
    if (!history.empty() && static_cast<int>(history.size()) >= GameConfig::MAX_LAST_SONGS_UNLOCK)
        history.erase(history.begin()); // one per call, even when the list has grown past the capacity
    history.emplace_back(id);
    setListLastSongsUnlock(history);
}

// --- Purchases, bans and ad flags ---

nlohmann::ordered_json GameStatic::getLogBuyCoinData() {
    const std::string text = Prefs().GetString(kBuyCoinLogKey);
    if (text.empty()) return nlohmann::ordered_json::array();
    nlohmann::ordered_json log = engine::res::ParseBoundedOrderedJson(text, "stored coin-purchase log");
    // Since a damaged log reads as empty, the next logBuyCoin overwrites it with a list of one
    // record.
    if (!log.is_array()) {
        ENGINE_LOG_WARN("stored coin-purchase log is not a JSON array; read as empty");
        return nlohmann::ordered_json::array();
    }
    return log;
}

// Rewrites the whole log with one more record at the end, so it grows until clearLogBuyCoinData is
// called. The amount is accepted but not recorded.
void GameStatic::logBuyCoin(std::string_view packId, int coinAdd, int playerCoin,
                            std::string_view transactionId, double /*amount*/) {
    nlohmann::ordered_json log = getLogBuyCoinData();
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["pack_id"] = packId;
    record["coin_add"] = coinAdd;
    record["player_coin"] = playerCoin;
    record["transaction_id"] = transactionId;
    log.push_back(std::move(record));
    Prefs().SetString(kBuyCoinLogKey,
                      log.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    SaveNow();
}

void GameStatic::clearLogBuyCoinData() {
    Prefs().DeleteKey(kBuyCoinLogKey);
    SaveNow();
}

bool GameStatic::isBanned() {
    // Exactly 1 means banned, while isRemoveAds wants a positive value and isClickAdsID a nonzero
    // one. A stored -1 would read as not banned, ads not removed, and clicked.
    return Prefs().GetInt("is_banned") == 1;
}

void GameStatic::setBannedStatus(int value) {
    Prefs().SetInt("is_banned", value);
    SaveNow();
}

bool GameStatic::isRemoveAds() {
    return Prefs().GetInt("remove_ads") > 0;
}

void GameStatic::setRemoveAdsFlag(int value) {
    Prefs().SetInt("remove_ads", value);
    SaveNow();
}

bool GameStatic::isClickAdsID(int number) {
    return Prefs().GetInt("click_ads_" + std::to_string(number)) != 0;
}

void GameStatic::setClickAdsID(int number, int value) {
    Prefs().SetInt("click_ads_" + std::to_string(number), value);
    SaveNow();
}

// --- Files and store page ---

bool GameStatic::hasSongData(std::string_view id, std::span<const std::string> builtInSongIds) {
    // Built-in ids match without regard to case and need no file. The file lookup below uses the
    // id as given, so there the case can matter.
    const std::string lowered = Lower(id);
    for (const std::string& builtIn : builtInSongIds)
        if (Lower(builtIn) == lowered) return true;
    // The id becomes part of a file name, so CheckSafe has to accept it before the path is put
    // together.
    if (!PathId::CheckSafe(id, "a song data file")) return false;
    return FileInDataFolder("/" + std::string(id) + ".json");
}

bool GameStatic::HasSongAudioFile(const Song& song) {
    // The audio file is named by GetFileId, whereas hasSongData names its file by the id it is
    // given.
    const std::string fileId = song.GetFileId();
    if (!PathId::CheckSafe(fileId, "a song audio file")) return false;
    return FileInDataFolder("/MusicData/" + fileId + ".mp3");
}

void GameStatic::openStore() {
    OpenUrl(GameConfig::GetStoreUrl());
}

} // namespace game
