#include "game/core/records/SongUrlCollection.h"

#include "engine/debug/Log.h"
#include "game/core/records/JsonFields.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {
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

void to_json(nlohmann::ordered_json& j, const SongUrlCollection& collection) {
    nlohmann::ordered_json urls = nlohmann::ordered_json::array();
    for (const SongUrl& url : collection.songUrls) urls.push_back(url);
    j = nlohmann::ordered_json{{"songUrls", std::move(urls)}};
}

void from_json(const nlohmann::json& j, SongUrlCollection& collection) {
    const nlohmann::json* urls = JsonMember(j, "songUrls");
    if (!urls) return;
    if (!urls->is_array()) {
        ENGINE_LOG_WARN("song url collection: 'songUrls' is not a list, default kept");
        return;
    }
    collection.songUrls.clear();
    for (const nlohmann::json& entry : *urls) {
        if (!entry.is_object()) {
            ENGINE_LOG_WARN("song url collection: skipped an entry that is not an object");
            continue;
        }
        SongUrl url;
        from_json(entry, url);
        collection.songUrls.push_back(std::move(url));
    }
}

} // namespace game
