/*
 * Reads the song records on waking and makes one line for each under the list, handing every line
 * its own copy of the record.
 */
#include "game/modes/tileshop/SongManager.h"

#include "engine/core/Objects.h"
#include "engine/debug/Log.h"
#include "game/modes/tileshop/SongHolder.h"

namespace game::TilesHop {

void SongManager::Awake() {
    songs = SongTilesHop::LoadAll();
    engine::GameObject* prefab = songHolderPrefab.Get();
    engine::GameObject* content = contentHolder.Get();
    // The records are kept in songs even when there is no template or list to show them with.
    if (!prefab || !content) {
        ENGINE_LOG_WARN("tile-hop songs: no line template or list to show {} songs in", songs.size());
        return;
    }
    for (const SongTilesHop& record : songs) {
        engine::GameObject* line = engine::Instantiate(prefab, content->transform());
        line->SetActive(true);
        if (auto* holder = line->GetComponent<SongHolder>()) holder->SetSong(record);
        ENGINE_LOG_INFO("tile-hop songs: '{}' {} stars", record.name, record.stars);
    }
    ENGINE_LOG_INFO("tile-hop songs: {} records listed", songs.size());
}

} // namespace game::TilesHop
