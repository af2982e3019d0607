#pragma once
// One chart note as the rest of the game sees it: created by the chart parsers, rewritten by a
// stage's note mapping, handed out by the song clock and turned into a note box when it spawns.

#include <memory>
#include <string>

namespace game {

struct NoteMappingItem;

/// One chart note. A plain record: copying it copies every field, the mapping rule included.
struct BoxBaseData {
    /// The note's value in the chart (its lane code; negative values are event entries).
    int note_id = 0;
    /// The note belongs to a section that the player must hit.
    bool mustHitSection = false;
    /// The partner character sings this note.
    bool partnerSection = false;
    /// The note's kind tag from the chart; empty for a plain note.
    std::string note_tag;
    /// Hold length in seconds; above 0 makes a hold note.
    float length = 0.0f;
    /// Time of the note in seconds of song time.
    float start_time = 0.0f;
    /// Tempo that starts at this note; -1 when the note changes nothing.
    int bpm = -1;
    /// Pitch value of the note.
    int midi = 0;
    /// Set once the note has been spawned.
    bool isGenerate = false;
    /// Carried with the record.
    bool isPlayed = false;
    /// The note is not spawned.
    bool isSkip = false;
    /// The note-mapping pass has processed the note.
    bool isMapped = false;
    /// The note drives the player character's voice.
    bool isHeroVoice = false;
    /// The note drives the opponent's voice.
    bool isOpVoice = false;
    /// The stage's mapping rule applied to the note, or none. Shared so that a copy of the note
    /// never outlives the rule it points to.
    std::shared_ptr<const NoteMappingItem> mappingItem;
    /// Carried with the record.
    std::string voiceDebugInfo;
    /// Drawing-order offset among overlapping notes of one lane and side.
    int offsetSortingOrder = 0;

    /// Every field takes its initialiser above. Written out so that a new record in a list
    /// (charts add thousands) is not first cleared whole and then initialised.
    BoxBaseData() {}

    /// True for a hold note (length above 0).
    bool IsLongNote() const;
    /// Time at which the note ends: start plus length.
    float end_time() const;

    /// Field-by-field equality; the mapping rule compares by identity.
    bool operator==(const BoxBaseData&) const = default;
};

} // namespace game
