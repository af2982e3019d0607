#pragma once
// The game state store: the running game scene's controller, the key builders that turn a song id
// into a per-mode key, stored values about songs, unlock history, ad flags and coin purchases, and a
// few queries over a song list. The key builders' exact forms are part of stored keys.
//
// Index: scene component - key builders - song-list queries - stored song values - unlock history -
// purchases, bans and ad flags - files and store page.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/modes/GameMode.h"
#include "game/core/records/Song.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameController;

/// Scene component and static gateway to the game state values. Main thread only.
class GameStatic : public engine::Component {
public:
    ENGINE_COMPONENT(GameStatic)

    /// The most recently created instance (empty when none is alive).
    static inline engine::Ref<GameStatic> ins;
    /// The game controller of this scene; set by the scene's builder.
    engine::Ref<GameController> gameController;

    /// Becomes `ins`, replacing any earlier instance.
    void Awake() override;

    // --- Key builders ---
    /// key + "-2rallek" (the duel's legacy form).
    static std::string MakeKeyForTwoRallekMode(std::string_view key);
    /// "shotting-" + key.
    static std::string MakeKeyForShottingGameMode(std::string_view key);
    /// "ctest-" + characterId + "-" + key.
    static std::string MakeKeyForCharacterTestMode(std::string_view key, std::string_view characterId);
    /// "-2rallek" + key (the tile-hop mode uses the duel word as a prefix).
    static std::string MakeKeyForTilesHopMode(std::string_view key);

    // --- Song-list queries, over the list the level controller offers ---
    /// The first song with the id; null when none.
    static const Song* getSongByID(std::span<const Song> listSong, std::string_view id);
    /// The song after the first song with the id; null when it is the last or absent.
    static const Song* getNextSong(std::span<const Song> listSong, std::string_view id);
    /// The song before the first song with the id; null when it is the first or absent.
    static const Song* getPreviousSong(std::span<const Song> listSong, std::string_view id);
    /// The songs locked in the mode (by id), in list order.
    static std::vector<Song> getListSongLocked(std::span<const Song> listSong, GameMode mode);
    /// The songs unlocked in the mode (by id), in list order.
    static std::vector<Song> getListSongUnLocked(std::span<const Song> listSong, GameMode mode);
    /// Ids of up to `count` locked songs, skipping the excluded id, in list order.
    static std::vector<std::string> getListSongIDToUnlock(std::span<const Song> listSong, GameMode mode,
                                                          std::string_view excludedId, int count);
    /// Index of the song just before the first locked one; 0 when the first is locked or none is.
    static int getFirstSongLock(std::span<const Song> listSong, GameMode mode);

    // --- Stored song values ---
    /// Id of the last song played (GameConfig::DEFAULT_LAST_SONG_ID when none).
    static std::string getLastSongID();
    /// Stores the last song played and saves.
    static void setLastSongID(std::string_view id);
    /// Stored display name of the song.
    static std::string getSongName(std::string_view id);
    /// Stores the display name and saves.
    static void setSongName(std::string_view id, std::string_view name);
    /// Stored singer name of the song.
    static std::string getSingerName(std::string_view id);
    /// Stores the singer name and saves.
    static void setSingerName(std::string_view id, std::string_view name);
    /// The stored JSON object about the song; none when empty or not a JSON object.
    static std::optional<nlohmann::json> getSongInfo(std::string_view id);
    /// Stores the JSON object about the song and saves.
    static void setSongInfo(std::string_view id, const nlohmann::json& info);
    /// The song data set up last is at least `version`.
    static bool isSetupStatusListSong(int version);
    /// Records the song data version set up and saves.
    static void setupStatusListSong(int version);
    /// Stars earned on the song.
    static int getHighScoreStar(std::string_view id);

    // --- Unlock history ---
    /// Songs unlocked so far.
    static int getTotalNumberSongUnlock();
    /// Sets the count and saves.
    static void setTotalNumberSongUnlock(int count);
    /// Counts one more unlocked song and saves.
    static void countTotalNumberSongUnlock();
    /// Ids of the extra songs (split at ","); empty when none.
    static std::vector<std::string> getListSongsExtra();
    /// Stores the extra song ids joined with "," and saves.
    static void setListSongsExtra(std::span<const std::string> ids);
    /// Appends an extra song, saves, and raises the new-songs flag.
    static void addSongExtra(std::string_view id);
    /// Writes the new-songs flag and saves.
    static void SetRecentAddNewSongsFlag(int value);
    /// Ids of the most recently unlocked songs, oldest first.
    static std::vector<std::string> getListLastSongsUnlock();
    /// Stores the recently unlocked ids joined with "," and saves.
    static void setListLastSongsUnlock(std::span<const std::string> ids);
    /// Appends to the recently unlocked ids, dropping the oldest one when the list is full
    /// (GameConfig::MAX_LAST_SONGS_UNLOCK), and saves.
    static void setLastSongsUnlock(std::string_view id);

    // --- Purchases, bans and ad flags ---
    /// The coin-purchase log: a JSON array of {"pack_id", "coin_add", "player_coin",
    /// "transaction_id"}; empty when none or unreadable.
    static nlohmann::ordered_json getLogBuyCoinData();
    /// Appends a purchase to the log and saves (the amount paid is not kept).
    static void logBuyCoin(std::string_view packId, int coinAdd, int playerCoin,
                           std::string_view transactionId, double amount);
    /// Deletes the log and saves.
    static void clearLogBuyCoinData();
    /// The player is banned (stored value exactly 1).
    static bool isBanned();
    /// Stores the banned status and saves.
    static void setBannedStatus(int value);
    /// Ads were removed.
    static bool isRemoveAds();
    /// Stores the remove-ads flag and saves.
    static void setRemoveAdsFlag(int value);
    /// The ad with that number was clicked.
    static bool isClickAdsID(int number);
    /// Stores the ad's click and saves.
    static void setClickAdsID(int number, int value);

    // --- Files and store page ---
    /// True when the id is among the built-in song ids (ignoring case) or its chart file
    /// (data folder + "/" + id + ".json") exists. An id that could name another folder has no file.
    static bool hasSongData(std::string_view id, std::span<const std::string> builtInSongIds);
    /// True when the song's audio file (data folder + "/MusicData/" + file id + ".mp3") exists.
    static bool HasSongAudioFile(const Song& song);
    /// Opens the game's store page.
    static void openStore();
};

} // namespace game
