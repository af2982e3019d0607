#pragma once
// The bundle addresses of a song, one entry per difficulty; a difficulty without its own bundle
// falls back to the normal one.

#include "engine/res/FieldsFwd.h"
#include "game/core/records/SongUrl.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Per-difficulty bundle addresses of one song.
struct SongUrlCollection {
    /// Four empty entries: easy, normal, hard, hell.
    SongUrlCollection();

    /// The entries, in catalogue order.
    std::vector<SongUrl> songUrls;

    /// The address of the first entry of the difficulty when it is valid, else the address of the
    /// first normal entry; none when there is no normal entry either.
    std::optional<std::string> GetAssetUrl(GameDifficulty difficulty) const;
    /// The local path of the first entry of the difficulty when it is valid, else that of the first
    /// normal entry; empty (logged) when there is no normal entry or the id is unsafe.
    std::string GetLocalAssetPath(std::string_view songId, GameDifficulty difficulty) const;
    /// Deletes the downloaded bundle of every valid entry.
    void DeleteLocalAssets(std::string_view songId) const;

    /// The data fields: "songUrls", a list of SongUrl.
    static void describe(engine::res::Fields<SongUrlCollection>& f);
};

/// JSON form: {"songUrls": [...]}.
void to_json(nlohmann::ordered_json& j, const SongUrlCollection& collection);
/// Reads the JSON form forgivingly; a collection without "songUrls" keeps the four empty entries.
void from_json(const nlohmann::json& j, SongUrlCollection& collection);

} // namespace game
