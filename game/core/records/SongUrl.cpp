#include "game/core/records/SongUrl.h"

#include "engine/store/DataFolder.h"
#include "game/core/records/JsonFields.h"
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

std::string SongUrl::GetLocalAssetPath(std::string_view songId, GameDifficulty difficulty) const {
    if (!PathId::CheckSafe(songId, "a song bundle")) return {};
    std::string name(songId);
    name += BundleSuffix(difficulty);
    return (engine::store::DataFolder::Root() / "bundles" / name).string();
}

void SongUrl::DeleteLocalAssets(std::string_view songId) const {
    const std::string path = GetLocalAssetPath(songId, difficultMode);
    if (!path.empty()) PlayerDataSections::Instance().GetFileDataSection().DeleteFile(path);
}

void to_json(nlohmann::ordered_json& j, const SongUrl& url) {
    j = nlohmann::ordered_json{{"difficultMode", static_cast<int>(url.difficultMode)},
                               {"assetUrl", url.assetUrl}};
}

void from_json(const nlohmann::json& j, SongUrl& url) {
    ReadJsonField(j, "difficultMode", url.difficultMode, "song url");
    ReadJsonField(j, "assetUrl", url.assetUrl, "song url");
}

} // namespace game
