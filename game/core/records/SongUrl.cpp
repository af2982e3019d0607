/*
 * Names the local file of a song's downloaded bundle and deletes it. Both paths go through
 * GetLocalAssetPath, which checks the song id before it becomes part of a path.
 */
#include "game/core/records/SongUrl.h"

#include "engine/store/DataFolder.h"
#include "game/core/records/ForgivingFields.h"
#include "game/core/stores/FileStore.h"
#include "game/core/stores/PathId.h"
#include "game/core/stores/PlayerDataSections.h"

#include <nlohmann/json.hpp>

namespace game {

std::string_view SongUrl::BundleSuffix(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return "-easy";
    case GameDifficulty::hard:
        return "-hard";
    case GameDifficulty::hell:
        return "-hell";
    default:
        return "";
    }
}

// The suffix follows the difficulty argument, not this entry's difficultMode: id "abc" on hard
// gives "bundles/abc-hard" under the data folder, and on normal "bundles/abc".
std::string SongUrl::GetLocalAssetPath(std::string_view songId, GameDifficulty difficulty) const {
    if (!PathId::CheckSafe(songId, "a song bundle")) return {};
    std::string name(songId);
    name += BundleSuffix(difficulty);
    return (engine::store::DataFolder::Root() / "bundles" / name).string();
}

void SongUrl::DeleteLocalAssets(std::string_view songId) const {
    const std::string path = GetLocalAssetPath(songId, difficultMode);
    // An empty path means the id was refused, so nothing is deleted.
    if (!path.empty()) PlayerDataSections::Instance().GetFileDataSection().DeleteFile(path);
}

void SongUrl::describe(engine::res::Fields<SongUrl>& f) {
    ForgivingFields(f).Field("difficultMode", &SongUrl::difficultMode).Field("assetUrl", &SongUrl::assetUrl);
}

void to_json(nlohmann::ordered_json& j, const SongUrl& url) {
    j = WriteRecord(url);
}

// Members absent from the JSON keep what url held before, so pass a new SongUrl to get the
// defaults.
void from_json(const nlohmann::json& j, SongUrl& url) {
    ReadRecord(j, url, "song url");
}

} // namespace game
