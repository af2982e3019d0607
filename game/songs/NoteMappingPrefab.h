#pragma once
// One entry of a stage's special note templates: notes matched by value, tag and side spawn from
// these templates instead of the note skin's.

#include "engine/res/AssetRef.h"
#include "engine/res/Fields.h"
#include "engine/res/Template.h"

#include <string>

namespace game {

/// A special note template entry.
struct NoteMappingPrefab {
    /// Chart value to match; -2 matches any value.
    int id = -2;
    /// Note tag to match, compared exactly.
    std::string tag;
    /// Template of a short note.
    engine::res::AssetRef<engine::res::Template> prefab;
    /// Template of a hold note.
    engine::res::AssetRef<engine::res::Template> prefabLong;
    /// Hold notes use the short template too (and spawn at the short size).
    bool isShortNoteOnly = false;
    /// Side to match: 0 any, 1 opponent notes, 2 player notes.
    int noteType = 0;

    /// True when the entry matches a note of this value, tag and side (true: a player note).
    bool Matches(int noteId, const std::string& noteTag, bool playerSide) const;
    /// The hold template for a hold note unless the entry is short-only, else the short template.
    const engine::res::AssetRef<engine::res::Template>& GetPrefab(bool isLong) const;

    /// The data fields of an entry.
    static void describe(engine::res::Fields<NoteMappingPrefab>& f);
};

} // namespace game
