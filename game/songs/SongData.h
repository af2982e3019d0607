#pragma once
// A song catalogue: the songs in catalogue order, the new and hot song ids, the week graph, mods and
// the address of the catalogue's cloud copy. Catalogues ship as JSON assets and arrive as JSON from
// the cloud; FromJson takes what it can read and logs the rest, so one bad entry never costs the
// whole catalogue.

#include "engine/res/FieldsFwd.h"
#include "game/core/records/Song.h"
#include "game/songs/CatalogueRecords.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A song catalogue.
struct SongData {
    /// The songs, in catalogue order.
    std::vector<Song> listSong;
    /// For event catalogues: the event.
    SongEventData eventData;
    /// Ids of songs marked new.
    std::vector<std::string> listNewSongsID;
    /// Ids of songs marked hot.
    std::vector<std::string> listHotSongsID;
    /// The week graph; may be empty.
    std::vector<WeekRelationship> weeksRelationships;
    /// Mods (carried only).
    std::vector<ModInfo> modInfos;
    /// Address of the cloud copy of this catalogue.
    std::string cloudSongDataUrl;

    /// "Cached/SongData/cachedSongData": the main catalogue bundle, relative to the data folder.
    static std::string ResourceCachedSongDataAssetPath();
    /// The main catalogue bundle under the data folder.
    static std::string AbsoluteCachedSongDataAssetPath();
    /// "Cached/SongDataAds/cachedSongDataAds": the ads catalogue bundle, relative to the data folder.
    static std::string ResourceCachedSongDataAdsAssetPath();
    /// The ads catalogue bundle under the data folder.
    static std::string AbsoluteCachedSongDataAdsAssetPath();

    /// GameConfig::SONG_DATA_URL when set, else cloudSongDataUrl.
    std::string CloudSongDataUrl() const;
    /// GameConfig::SONG_DATA_ADS_URL when set, else cloudSongDataUrl.
    std::string CloudSongDataAdsUrl() const;
    /// The stored main catalogue is missing or older than GameConfig::NUM_HOURS_EXPIRY_SONG.
    static bool IsExpired();
    /// The stored ads catalogue is missing or older than GameConfig::NUM_HOURS_EXPIRY_SONG_DATA_ADS.
    static bool IsSongDataAdsExpired();

    /// The songs playable without a download: packaged ones, and those `isDownloaded` reports.
    std::vector<Song> listSongOffline(const std::function<bool(const Song&)>& isDownloaded) const;
    /// Deletes the downloaded bundles of every song.
    void DeleteAllDownloadedAssets() const;
    /// Deletes the downloaded bundles of every song whose download has expired.
    void DeleteExpiredAssets() const;

    /// Reads a catalogue; empty (logged) when the value is not a JSON object. Entries that are not
    /// objects are skipped; mistyped members keep their defaults.
    static std::optional<SongData> FromJson(const nlohmann::json& json);
    /// Parses the text and reads it; empty (logged) when it is not JSON or not a catalogue.
    static std::optional<SongData> FromJsonText(std::string_view text);
    /// The catalogue as JSON, fields under their own names in declaration order.
    nlohmann::ordered_json ToJson() const;
    /// The data fields: "listSong", "eventData", "listNewSongsID", "listHotSongsID",
    /// "weeksRelationships", "modInfos", "cloudSongDataUrl".
    static void describe(engine::res::Fields<SongData>& f);
};

} // namespace game
