#include "game/songs/SongData.h"

#include "engine/debug/Log.h"
#include "engine/res/BoundedJson.h"
#include "engine/store/DataFolder.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/JsonFields.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
/// Reads a list of records, skipping entries that are not objects.
template <class Record>
void ReadRecords(const nlohmann::json& object, std::string_view key, std::vector<Record>& out) {
    const nlohmann::json* list = JsonMember(object, key);
    if (!list) return;
    if (!list->is_array()) {
        ENGINE_LOG_WARN("song data: '{}' is not a list, left empty", key);
        return;
    }
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) {
            ENGINE_LOG_WARN("song data: skipped an entry of '{}' that is not an object", key);
            continue;
        }
        Record record;
        from_json(entry, record);
        out.push_back(std::move(record));
    }
}

template <class Record>
nlohmann::ordered_json WriteRecords(const std::vector<Record>& records) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Record& record : records) list.push_back(record);
    return list;
}

std::string UnderDataFolder(const std::string& relative) {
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
    for (const Song& song : listSong) song.DeleteDownloadedAssets();
}

void SongData::DeleteExpiredAssets() const {
    for (const Song& song : listSong)
        if (song.IsAssetExpired()) song.DeleteDownloadedAssets();
}

std::optional<SongData> SongData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        ENGINE_LOG_ERROR("song data is not a JSON object ({})", json.type_name());
        return std::nullopt;
    }
    SongData data;
    ReadRecords(json, "listSong", data.listSong);
    if (const nlohmann::json* event = JsonMember(json, "eventData")) from_json(*event, data.eventData);
    ReadJsonField(json, "listNewSongsID", data.listNewSongsID, "song data");
    ReadJsonField(json, "listHotSongsID", data.listHotSongsID, "song data");
    ReadRecords(json, "weeksRelationships", data.weeksRelationships);
    ReadRecords(json, "modInfos", data.modInfos);
    ReadJsonField(json, "cloudSongDataUrl", data.cloudSongDataUrl, "song data");
    return data;
}

std::optional<SongData> SongData::FromJsonText(std::string_view text) {
    const nlohmann::json json = engine::res::ParseBoundedJson(text, "song data");
    if (json.is_discarded()) {
        ENGINE_LOG_ERROR("song data is not valid JSON");
        return std::nullopt;
    }
    return FromJson(json);
}

nlohmann::ordered_json SongData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["listSong"] = WriteRecords(listSong);
    json["eventData"] = eventData;
    json["listNewSongsID"] = listNewSongsID;
    json["listHotSongsID"] = listHotSongsID;
    json["weeksRelationships"] = WriteRecords(weeksRelationships);
    json["modInfos"] = WriteRecords(modInfos);
    json["cloudSongDataUrl"] = cloudSongDataUrl;
    return json;
}

} // namespace game
