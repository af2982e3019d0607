/*
 * Picks a song's bundle address or local path by difficulty and reads and writes the entry list as
 * JSON. Both lookups go through FirstOf and share one order: the requested difficulty if its entry
 * is valid, then the normal entry. The JSON functions rely on describe for the field and its list
 * rules.
 */
#include "game/core/records/SongUrlCollection.h"

#include "engine/debug/Log.h"
#include "game/core/records/ForgivingFields.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
// A list that is not one keeps the four default entries; a list replaces them.
struct SongUrlListRules {
    static constexpr const char* NOT_A_LIST = "{0}: '{1}' is not a list, default kept";
    static constexpr const char* NOT_AN_OBJECT = "{0}: skipped an entry that is not an object";
    static constexpr bool REPLACES = true;
};

// The result points into the vector, so it holds only until the list changes. With duplicates the
// first entry wins, even if it is invalid and a later one is not.
const SongUrl* FirstOf(const std::vector<SongUrl>& urls, GameDifficulty difficulty) {
    for (const SongUrl& url : urls)
        if (url.difficultMode == difficulty) return &url;
    return nullptr;
}
} // namespace

SongUrlCollection::SongUrlCollection()
    : songUrls{{GameDifficulty::easy, ""},
               {GameDifficulty::normal, ""},
               {GameDifficulty::hard, ""},
               {GameDifficulty::hell, ""}} {}

// The normal entry is returned without a validity check, so a result can hold empty text: a newly
// built collection gives "" for hard, not nullopt.
std::optional<std::string> SongUrlCollection::GetAssetUrl(GameDifficulty difficulty) const {
    if (const SongUrl* own = FirstOf(songUrls, difficulty); own && own->IsValid()) return own->assetUrl;
    if (const SongUrl* normal = FirstOf(songUrls, GameDifficulty::normal)) return normal->assetUrl;
    return std::nullopt;
}

std::string SongUrlCollection::GetLocalAssetPath(std::string_view songId, GameDifficulty difficulty) const {
    if (const SongUrl* own = FirstOf(songUrls, difficulty); own && own->IsValid())
        return own->GetLocalAssetPath(songId, own->difficultMode);
    if (const SongUrl* normal = FirstOf(songUrls, GameDifficulty::normal))
        return normal->GetLocalAssetPath(songId, normal->difficultMode);
    ENGINE_LOG_ERROR("song {} has no normal bundle entry to fall back to", songId);
    return {};
}

void SongUrlCollection::DeleteLocalAssets(std::string_view songId) const {
    for (const SongUrl& url : songUrls)
        if (url.IsValid()) url.DeleteLocalAssets(songId);
}

void SongUrlCollection::describe(engine::res::Fields<SongUrlCollection>& f) {
    ForgivingFields(f).FieldWith<RecordListField<SongUrl, SongUrlListRules>>("songUrls",
                                                                             &SongUrlCollection::songUrls);
}

void to_json(nlohmann::ordered_json& j, const SongUrlCollection& collection) {
    j = WriteRecord(collection);
}

void from_json(const nlohmann::json& j, SongUrlCollection& collection) {
    ReadRecord(j, collection, "song url collection");
}

} // namespace game
