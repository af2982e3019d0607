/*
 * Reads song records from JSON files and keeps each song's best star count in the preference
 * store. The key is built from the record's name alone, so records sharing a name share their
 * stars and a renamed one starts again from 0.
 */
#include "game/modes/tileshop/SongTilesHop.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace game::TilesHop {

namespace {
std::string StarsKey(const std::string& name) {
    return name + "Stars";
}
} // namespace

void SongTilesHop::LoadStars() {
    stars = engine::store::PreferenceStore::Default().GetInt(StarsKey(name), 0);
}

// The stored count is read first, so an out-of-date stars field cannot lower it. With 2 stored,
// earning 2 writes nothing and returns false; earning 3 stores and saves 3.
bool SongTilesHop::RaiseStars(int earned) {
    LoadStars();
    if (earned <= stars) return false;
    stars = earned;
    engine::store::PreferenceStore& store = engine::store::PreferenceStore::Default();
    store.SetInt(StarsKey(name), earned);
    store.Save();
    return true;
}

std::vector<SongTilesHop> SongTilesHop::LoadAll() {
    namespace fs = std::filesystem;
    std::vector<SongTilesHop> songs;
    for (const fs::path& root : engine::res::Resources::Roots()) {
        std::error_code ec;
        const fs::path folder = root / "Songs";
        if (!fs::is_directory(folder, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // A directory is walked in no set order; sorting keeps the list the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            // With exceptions turned off, a broken file parses to a discarded value, which is no
            // object and is left out below.
            const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (!j.is_object() || !j.value("name", std::string()).size()) {
                ENGINE_LOG_WARN("tile-hop songs: '{}' is not a song record; left out", file.string());
                continue;
            }
            SongTilesHop record;
            record.name = j.value("name", std::string());
            record.songId = j.value("songId", std::string());
            record.song = j.value("song", std::string());
            record.BPM = j.value("BPM", 0);
            record.LoadStars();
            songs.push_back(std::move(record));
        }
        // The first root holding the folder is the packaged one; later roots are not merged in.
        break;
    }
    return songs;
}

} // namespace game::TilesHop
