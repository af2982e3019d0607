/*
 * Finds the first keyed item that answers a request, then runs its callbacks or, for a timeline
 * request, passes it to the game controller. Both paths use the same delay coroutine when the item
 * has a delay. The reply is settled at the moment of the request and does not wait for delayed
 * work.
 */
#include "game/gameplay/events/EventHandler.h"

#include "engine/debug/Log.h"
#include "game/gameplay/GameController.h"

namespace game::Qiv {

void EventHandler::Awake() {
    ins = engine::Ref<EventHandler>(this);
}

void EventHandler::OnDestroy() {
    // Another handler's Awake may have taken ins over already; clearing it without the check would
    // drop that one.
    if (ins.Get() == this) ins = {};
}

void EventHandler::AppendEventListener(const std::vector<EventItem>& items) {
    events.insert(events.end(), items.begin(), items.end());
}

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& items) {
    // Order decides: an item with the same kind, note value, tag and side as an earlier one is not
    // reached by GetEvent.
    noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

bool EventHandler::Matches(const NoteEventItem& item, ChartEventType kind, const ChartEventPayload& payload) {
    if (item.eventType != kind) return false;
    // A request with value -1 meets items whose noteID is -1 or -2, but not 5.
    if (item.noteID != ID_FOR_ALL_NOTE && payload.noteId != item.noteID) return false;
    return item.noteTag == payload.noteTag && item.mustHitSection == payload.mustHitSection;
}

const NoteEventItem* EventHandler::GetEvent(ChartEventType kind, const ChartEventPayload& payload) const {
    const auto k = static_cast<std::int32_t>(kind);
    if (k < 0 || k > 3) return nullptr;
    for (const NoteEventItem& item : noteEvents)
        if (Matches(item, kind, payload)) return &item;
    return nullptr;
}

bool EventHandler::HandleEvent(const void*, ChartEventType kind, const ChartEventPayload& payload) {
    const NoteEventItem* found = GetEvent(kind, payload);
    if (!found) return false;
    const NoteEventItem& item = *found;
    // Read before any callback runs, since a callback may change the item.
    const bool answer = kind == ChartEventType::GENERATE_NOTE ? item.ignoreGenerateNote : true;
    if (kind == ChartEventType::DATA_MUSIC_TRIGGER) {
        // A delayed call keeps its own copy: the item may be changed before it is due.
        if (item.delayTime > 0)
            StartCoroutine(DelayedCall(item.delayTime, [copy = item] { HandleEvent(copy); }));
        else
            HandleEvent(item);
        return answer;
    }
    if (item.delayTime > 0)
        StartCoroutine(DelayedCall(item.delayTime, [copy = item] { copy.RunTriggers(); }));
    else
        item.RunTriggers();
    return answer;
}

void EventHandler::HandleEvent(const NoteEventItem& item) {
    if (GameController* gc = GameController::THIS.Get()) gc->HandleEvent(item);
}

void EventHandler::SampleEvent() {
    ENGINE_LOG_INFO("Trigger Sample Event");
}

engine::Routine EventHandler::DelayedCall(float seconds, std::function<void()> call) {
    // The coroutine owns call, taken by value, so the captured item copy lives until the wait
    // ends.
    co_await engine::Seconds{seconds};
    if (call) call();
}

} // namespace game::Qiv
