/*
 * Tests chart notes against a rule's value, tag and side, and rewrites the ones a caller passes to
 * Apply. Apply does no matching of its own, so Matches has to be asked first, while the note still
 * has its old values.
 */
#include "game/songs/NoteMappingItem.h"

namespace game {

namespace {
constexpr int ANY_NOTE_ID = -2;
constexpr int KEEP_NOTE_ID = -2;
} // namespace

bool NoteMappingMatches(int entryId, const std::string& entryTag, int entryNoteType, int noteId,
                        const std::string& noteTag, bool playerSide) {
    if (entryId != ANY_NOTE_ID && entryId != noteId) return false;
    if (entryTag != noteTag) return false;
    // An entryNoteType other than 0, 1 or 2 matches neither side.
    return entryNoteType == 0 || (playerSide ? entryNoteType == 2 : entryNoteType == 1);
}

bool NoteMappingItem::Matches(int noteId, const std::string& noteTag, bool playerSide) const {
    return NoteMappingMatches(id, tag, noteType, noteId, noteTag, playerSide);
}

BoxBaseData& NoteMappingItem::Apply(BoxBaseData& note) const {
    if (mappingId != KEEP_NOTE_ID) note.note_id = mappingId;
    note.note_tag = mappingTag;
    // A 0 or any unlisted value takes neither branch and leaves mustHitSection alone. A dropped
    // note still gets its new tag and isMapped.
    if (mappingNoteType == -1)
        note.isSkip = true;
    else if (mappingNoteType == 1 || mappingNoteType == 2)
        note.mustHitSection = mappingNoteType == 2;
    note.isMapped = true;
    // A rule that is not held by a shared pointer (one made on the stack) is recorded as a copy.
    std::shared_ptr<const NoteMappingItem> self = weak_from_this().lock();
    // The copy outlives a rule made on the stack, so the note never refers to a destroyed one.
    note.mappingItem = self ? self : std::make_shared<const NoteMappingItem>(*this);
    return note;
}

void NoteMappingItem::describe(engine::res::Fields<NoteMappingItem>& f) {
    f.Field("id", &NoteMappingItem::id)
        .Field("mappingId", &NoteMappingItem::mappingId)
        .Field("tag", &NoteMappingItem::tag)
        .Field("mappingTag", &NoteMappingItem::mappingTag)
        .Field("noteType", &NoteMappingItem::noteType)
        .Field("mappingNoteType", &NoteMappingItem::mappingNoteType);
}

} // namespace game
