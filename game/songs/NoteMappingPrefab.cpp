/*
 * Picks templates for notes: Matches applies the same filter as the rewrite rules, through
 * NoteMappingMatches, and GetPrefab chooses between the short and the hold template.
 */
#include "game/songs/NoteMappingPrefab.h"

#include "game/songs/NoteMappingItem.h"

namespace game {

bool NoteMappingPrefab::Matches(int noteId, const std::string& noteTag, bool playerSide) const {
    return NoteMappingMatches(id, tag, noteType, noteId, noteTag, playerSide);
}

const engine::res::AssetRef<engine::res::Template>& NoteMappingPrefab::GetPrefab(bool isLong) const {
    // The returned reference points into this entry and must not be used after the entry is gone.
    return isLong && !isShortNoteOnly ? prefabLong : prefab;
}

void NoteMappingPrefab::describe(engine::res::Fields<NoteMappingPrefab>& f) {
    f.Field("id", &NoteMappingPrefab::id)
        .Field("tag", &NoteMappingPrefab::tag)
        .Field("prefab", &NoteMappingPrefab::prefab)
        .Field("prefabLong", &NoteMappingPrefab::prefabLong)
        .Field("isShortNoteOnly", &NoteMappingPrefab::isShortNoteOnly)
        .Field("noteType", &NoteMappingPrefab::noteType);
}

} // namespace game
