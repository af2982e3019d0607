#pragma once
// The one place where a chart-event request meets a stage item. The note spawner asks before a
// note becomes a box (GENERATE_NOTE), a box reports a touch or a miss (TOUCHED_NOTE, MISS_NOTE),
// and the event timeline reports a due entry (DATA_MUSIC_TRIGGER). The first item that matches
// either runs its callbacks or has the game controller perform its action, at once or after its
// delay of scaled game time.
//
// Payload: the note's value, tag and side (ChartEventPayload).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/events/ChartEventPayload.h"
#include "game/gameplay/events/NoteEventItem.h"

#include <deque>
#include <functional>
#include <vector>

namespace game::Qiv {

/// The chart-event dispatcher of the game scene.
class EventHandler : public engine::Component {
public:
    ENGINE_COMPONENT(EventHandler)

    /// Note value that answers any note.
    static constexpr std::int32_t ID_FOR_ALL_NOTE = -2;
    /// The live dispatcher; empty once it is gone.
    static inline engine::Ref<EventHandler> ins;

    /// Plain items (nothing searches them).
    std::vector<EventItem> events;
    /// Keyed items, searched in order. Items are only ever appended, and a deque keeps the
    /// running item where it is when its callbacks append more.
    std::deque<NoteEventItem> noteEvents;

    /// Creation: becomes `ins`.
    void Awake() override;
    void OnDestroy() override;

    void AppendEventListener(const std::vector<EventItem>& items);
    void AppendNoteEventListener(const std::vector<NoteEventItem>& items);
    /// The first item that matches; null for none or a kind outside 0..3.
    const NoteEventItem* GetEvent(ChartEventType kind, const ChartEventPayload& payload) const;
    /// Dispatches one request; false when no item matches. A GENERATE_NOTE match returns the
    /// item's ignoreGenerateNote, every other match true.
    bool HandleEvent(const void* sender, ChartEventType kind, const ChartEventPayload& payload);
    /// Hands the item to the running game controller.
    static void HandleEvent(const NoteEventItem& item);
    /// Logs a line: a target for authored callbacks.
    void SampleEvent();

    /// Whether `item` answers a request of `kind` with `payload`.
    static bool Matches(const NoteEventItem& item, ChartEventType kind, const ChartEventPayload& payload);

private:
    engine::Routine DelayedCall(float seconds, std::function<void()> call);
};

} // namespace game::Qiv
