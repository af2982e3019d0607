#pragma once
// A stage's note-mapping asset: rules that reinterpret chart notes without editing the chart, and
// special note templates. Loaded as data ("mappings/<name>.json" or any resource path a stage
// names); the chart loader sees it only through the ChartNoteMapping the stage builds from it.

#include "engine/res/Fields.h"
#include "game/songs/ChartNoteMapping.h"
#include "game/songs/NoteMappingItem.h"
#include "game/songs/NoteMappingPrefab.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The note-mapping asset of a stage.
class NoteMappingData {
public:
    /// Rule value that matches every note.
    static constexpr int ID_FOR_ALL_NOTE = -2;

    /// The stage's rules, in order.
    std::vector<std::shared_ptr<NoteMappingItem>> list;
    /// Rules added at run time, consulted before `list`; not part of the data, emptied when a stage
    /// starts.
    std::vector<std::shared_ptr<NoteMappingItem>> listRuntime;
    /// Special note templates.
    std::vector<NoteMappingPrefab> listNotePrefab;
    /// Player notes with values 4 to 7 become opponent notes.
    bool isConvertHeroToOpId4_7 = false;
    /// Opponent notes with values 4 to 7 become player notes.
    bool isConvertOpToHeroId4_7 = false;
    /// Offset of the stage's chart data in milliseconds (the stage's DataOffsetTime).
    float dataOffsetTime = 0.0f;

    /// The first rule of `listRuntime`, then of `list`, that matches the note; null when none does.
    std::shared_ptr<const NoteMappingItem> FindItem(int noteId, const std::string& tag,
                                                    bool playerSide) const;
    /// The same as FindItem (the chart loader's name for it).
    std::shared_ptr<const NoteMappingItem> FindMappingItem(int noteId, const std::string& tag,
                                                           bool playerSide) const {
        return FindItem(noteId, tag, playerSide);
    }
    /// The first template entry that matches the note; null when none does.
    const NoteMappingPrefab* FindPrefab(int noteId, const std::string& tag, bool playerSide) const;
    /// The same as FindPrefab (the note spawner's name for it).
    const NoteMappingPrefab* FindNotePrefab(int noteId, const std::string& tag, bool playerSide) const {
        return FindPrefab(noteId, tag, playerSide);
    }
    /// The template of the matching entry for a short or hold note; null when no entry matches.
    const engine::res::AssetRef<engine::res::Template>* GetNotePrefab(int noteId, const std::string& tag,
                                                                      bool playerSide, bool isLong) const;

    /// What the chart loader applies of this asset. The rule lookup keeps the asset alive.
    static ChartNoteMapping ToChartMapping(std::shared_ptr<const NoteMappingData> data);

    /// The data fields of the asset (the run-time rules are not data).
    static void describe(engine::res::Fields<NoteMappingData>& f);
};

} // namespace game
