#pragma once
// One downloadable stage bundle of a song: the bundle's address for a difficulty, and where the
// bundle lives once downloaded (the data folder's "bundles" folder, named by song id and suffix).

#include "engine/res/FieldsFwd.h"
#include "game/core/modes/GameDifficulty.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace game {

/// The bundle address of one difficulty.
struct SongUrl {
    /// The difficulty this bundle serves.
    GameDifficulty difficultMode = GameDifficulty::normal;
    /// The bundle's address; empty when the difficulty has no bundle of its own.
    std::string assetUrl;

    /// True when the address is not empty.
    bool IsValid() const { return !assetUrl.empty(); }
    /// Data folder + "/bundles/" + songId + the bundle suffix of the difficulty; empty (logged) when
    /// the song id could name another folder.
    std::string GetLocalAssetPath(std::string_view songId, GameDifficulty difficulty) const;
    /// Deletes the bundle file of this entry's own difficulty, when it exists.
    void DeleteLocalAssets(std::string_view songId) const;

    /// The file-name suffix of a downloaded bundle: "-easy", "" (normal), "-hard", "-hell". Unlike the
    /// chart text, hell has its own bundle.
    static std::string_view BundleSuffix(GameDifficulty difficulty);

    /// Equal address and difficulty.
    bool operator==(const SongUrl&) const = default;

    /// The data fields: "difficultMode" (a number), "assetUrl".
    static void describe(engine::res::Fields<SongUrl>& f);
};

/// JSON form: {"difficultMode": int, "assetUrl": text}.
void to_json(nlohmann::ordered_json& j, const SongUrl& url);
/// Reads the JSON form forgivingly: missing or mistyped members keep their defaults.
void from_json(const nlohmann::json& j, SongUrl& url);

} // namespace game
