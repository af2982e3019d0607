/*
 * Reads and writes a song catalogue, and works out its cache paths, cloud addresses and offline
 * songs. Text goes through FromJsonText, which parses it, to FromJson, which insists on an object
 * and fills the fields listed in describe; ToJson writes a catalogue back out. The expiry checks
 * look at no catalogue: they are static and ask the player's profile data.
 */
#include "game/songs/SongData.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "engine/store/DataFolder.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/ForgivingFields.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
// A list that is not one, and its entries that are not objects, are left out and reported.
struct CatalogueListRules {
    static constexpr const char* NOT_A_LIST = "{0}: '{1}' is not a list, left empty";
    static constexpr const char* NOT_AN_OBJECT = "{0}: skipped an entry of '{1}' that is not an object";
    static constexpr bool REPLACES = false;
};

std::string UnderDataFolder(const std::string& relative) {
    // The path operator drops the root when its right side is absolute, so callers must pass a
    // relative path.
    return (engine::store::DataFolder::Root() / relative).string();
}
} // namespace

std::string SongData::ResourceCachedSongDataAssetPath() {
    return "Cached/SongData/cachedSongData";
}

std::string SongData::AbsoluteCachedSongDataAssetPath() {
    return UnderDataFolder(ResourceCachedSongDataAssetPath());
}

std::string SongData::ResourceCachedSongDataAdsAssetPath() {
    return "Cached/SongDataAds/cachedSongDataAds";
}

std::string SongData::AbsoluteCachedSongDataAdsAssetPath() {
    return UnderDataFolder(ResourceCachedSongDataAdsAssetPath());
}

std::string SongData::CloudSongDataUrl() const {
    return GameConfig::SONG_DATA_URL.empty() ? cloudSongDataUrl : GameConfig::SONG_DATA_URL;
}

std::string SongData::CloudSongDataAdsUrl() const {
    return GameConfig::SONG_DATA_ADS_URL.empty() ? cloudSongDataUrl : GameConfig::SONG_DATA_ADS_URL;
}

bool SongData::IsExpired() {
    return PlayerDataSections::Instance().GetProfileData().IsSongDataExpired();
}

bool SongData::IsSongDataAdsExpired() {
    return PlayerDataSections::Instance().GetProfileData().IsSongDataAdsExpired();
}

std::vector<Song> SongData::listSongOffline(const std::function<bool(const Song&)>& isDownloaded) const {
    std::vector<Song> offline;
    for (const Song& song : listSong)
        if (song.isIncludeInBuild || (isDownloaded && isDownloaded(song))) offline.push_back(song);
    return offline;
}

void SongData::DeleteAllDownloadedAssets() const {
    // The method is const, so listSong keeps its entries after their bundles are deleted.
    for (const Song& song : listSong) song.DeleteDownloadedAssets();
}

void SongData::DeleteExpiredAssets() const {
    for (const Song& song : listSong)
        if (song.IsAssetExpired()) song.DeleteDownloadedAssets();
}

void SongData::describe(engine::res::Fields<SongData>& f) {
    // The quoted names are the JSON keys, so renaming one stops existing catalogues from filling
    // that member.
    ForgivingFields(f)
        .FieldWith<RecordListField<Song, CatalogueListRules>>("listSong", &SongData::listSong)
        .FieldWith<RecordField<SongEventData>>("eventData", &SongData::eventData)
        .Field("listNewSongsID", &SongData::listNewSongsID)
        .Field("listHotSongsID", &SongData::listHotSongsID)
        .FieldWith<RecordListField<WeekRelationship, CatalogueListRules>>("weeksRelationships",
                                                                          &SongData::weeksRelationships)
        .FieldWith<RecordListField<ModInfo, CatalogueListRules>>("modInfos", &SongData::modInfos)
        .Field("cloudSongDataUrl", &SongData::cloudSongDataUrl);
}

std::optional<SongData> SongData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        ENGINE_LOG_ERROR("song data is not a JSON object ({})", json.type_name());
        return std::nullopt;
    }
    SongData data;
    // Nothing from this call is checked: once the value is an object, a catalogue is returned even
    // if parts of it could not be read.
    ReadRecord(json, data, "song data");
    return data;
}

std::optional<SongData> SongData::FromJsonText(std::string_view text) {
    const nlohmann::json json = engine::res::ParseBoundedJson(text, "song data");
    // FromJson would turn away a discarded value too, as it is not an object, but the log would
    // then blame the type and not the syntax.
    if (json.is_discarded()) {
        ENGINE_LOG_ERROR("song data is not valid JSON");
        return std::nullopt;
    }
    return FromJson(json);
}

nlohmann::ordered_json SongData::ToJson() const {
    return WriteRecord(*this);
}

} // namespace game
