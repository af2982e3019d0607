#include "game/gameplay/events/EventHandler.h"

#include "engine/debug/Log.h"
#include "game/gameplay/GameController.h"

namespace game::Qiv {

void EventHandler::Awake() {
    ins = engine::Ref<EventHandler>(this);
}

void EventHandler::OnDestroy() {
    if (ins.Get() == this) ins = {};
}

void EventHandler::AppendEventListener(const std::vector<EventItem>& items) {
    events.insert(events.end(), items.begin(), items.end());
}

void EventHandler::AppendNoteEventListener(const std::vector<NoteEventItem>& items) {
    noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

bool EventHandler::Matches(const NoteEventItem& item, ChartEventType kind, const nlohmann::json& payload) {
    if (item.eventType != kind || !payload.is_object()) return false;
    if (item.noteID != ID_FOR_ALL_NOTE) {
        const auto id = payload.find("note_id");
        if (id == payload.end() || !id->is_number()) return false;
        if (static_cast<std::int64_t>(id->get<double>()) != item.noteID) return false;
    }
    // An absent or null tag is the empty one: an untagged note.
    std::string tag;
    if (const auto t = payload.find("note_tag"); t != payload.end() && t->is_string())
        tag = t->get<std::string>();
    if (item.noteTag != tag) return false;
    bool side = false;
    if (const auto s = payload.find("mustHitSection"); s != payload.end() && s->is_boolean())
        side = s->get<bool>();
    return item.mustHitSection == side;
}

const NoteEventItem* EventHandler::GetEvent(ChartEventType kind, const nlohmann::json& payload) const {
    const auto k = static_cast<std::int32_t>(kind);
    if (k < 0 || k > 3) return nullptr;
    for (const NoteEventItem& item : noteEvents)
        if (Matches(item, kind, payload)) return &item;
    return nullptr;
}

bool EventHandler::HandleEvent(const void*, ChartEventType kind, const nlohmann::json& payload) {
    const NoteEventItem* found = GetEvent(kind, payload);
    if (!found) return false;
    // The list may grow while the call is pending: the delayed call keeps its own copy.
    const NoteEventItem item = *found;
    if (kind == ChartEventType::DATA_MUSIC_TRIGGER) {
        if (item.delayTime > 0)
            StartCoroutine(DelayedCall(item.delayTime, [item] { HandleEvent(item); }));
        else
            HandleEvent(item);
        return true;
    }
    if (item.delayTime > 0)
        StartCoroutine(DelayedCall(item.delayTime, [item] { item.RunTriggers(); }));
    else
        item.RunTriggers();
    return kind == ChartEventType::GENERATE_NOTE ? item.ignoreGenerateNote : true;
}

void EventHandler::HandleEvent(const NoteEventItem& item) {
    if (GameController* gc = GameController::THIS.Get()) gc->HandleEvent(item);
}

void EventHandler::SampleEvent() {
    ENGINE_LOG_INFO("Trigger Sample Event");
}

engine::Routine EventHandler::DelayedCall(float seconds, std::function<void()> call) {
    co_await engine::Seconds{seconds};
    if (call) call();
}

} // namespace game::Qiv
