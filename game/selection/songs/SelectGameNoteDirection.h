#pragma once
// The switch on a song card between falling and rising notes. Rising notes open per song with a
// rewarded ad. The direction belongs to the card object; each new song shown on it starts from
// falling notes again, so a reused card never carries a choice over to another song.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/modes/NoteDirection.h"
#include "game/core/records/Song.h"

namespace game {

class SongUI;
class TabHeader;

/// A note-direction switch.
class SelectGameNoteDirection : public engine::Component {
public:
    ENGINE_COMPONENT(SelectGameNoteDirection)

    NoteDirection noteDirection = NoteDirection::UP_TO_DOWN;
    engine::Ref<TabHeader> tabNoteUp, tabNoteDown;
    engine::Ref<engine::GameObject> iconNoteUpLock;
    Song cardSong;
    engine::Ref<SongUI> card;

    /// Shows the song's switch, back on falling notes.
    void Init(const Song& song, SongUI* owner);
    void SelectGameNoteDown();
    void SelectGameNoteUp();
    void SwapGameNote();

private:
    GameMode CardMode() const;
    void ShowTabs();
};

} // namespace game
