#pragma once
// One rewrite rule of a stage's note mapping: it matches chart notes by value, tag and side and
// rewrites them. Rules are held through shared pointers so that a note can keep the rule that
// rewrote it (BoxBaseData::mappingItem) for as long as the note lives.

#include "engine/res/Fields.h"
#include "game/songs/BoxBaseData.h"

#include <memory>
#include <string>

namespace game {

/// A note-mapping rule.
struct NoteMappingItem : std::enable_shared_from_this<NoteMappingItem> {
    /// Chart value to match; ID_FOR_ALL_NOTE (-2) matches any value.
    int id = 0;
    /// New chart value; -2 keeps the note's value.
    int mappingId = 0;
    /// Note tag to match, compared exactly.
    std::string tag;
    /// New note tag (always written).
    std::string mappingTag;
    /// Side to match: 0 any, 1 opponent notes, 2 player notes.
    int noteType = 0;
    /// -1 drops the note, 0 keeps its side, 1 makes it an opponent note, 2 a player note.
    int mappingNoteType = 0;

    /// True when the rule matches a note of this value, tag and side (true: a player note).
    bool Matches(int noteId, const std::string& noteTag, bool playerSide) const;
    /// Rewrites the note, marks it mapped and records this rule on it; returns the note.
    BoxBaseData& Apply(BoxBaseData& note) const;
    /// The same as Apply (the chart loader's name for it).
    BoxBaseData& ApplyToBox(BoxBaseData& note) const { return Apply(note); }

    /// The data fields of a rule.
    static void describe(engine::res::Fields<NoteMappingItem>& f);
};

/// True when an entry's value, tag and side filters accept a note (shared by rules and templates).
bool NoteMappingMatches(int entryId, const std::string& entryTag, int entryNoteType, int noteId,
                        const std::string& noteTag, bool playerSide);

} // namespace game

namespace engine::res {
/// A rule held by a shared pointer is written as its object; null reads as a fresh rule.
template <>
struct FieldCodec<std::shared_ptr<game::NoteMappingItem>> {
    static std::string TypeName() { return "object"; }
    static void Read(const Json& j, std::shared_ptr<game::NoteMappingItem>& v, ReadContext& context) {
        auto item = std::make_shared<game::NoteMappingItem>();
        ReadFields(j, *item, context);
        v = std::move(item);
    }
    static Json Write(const std::shared_ptr<game::NoteMappingItem>& v) { return v ? ToJson(*v) : Json(); }
};
} // namespace engine::res
