/*
 * Brings stage event items into a uniform state, whether built from single values by Make or read
 * from stage JSON, where Read fills the fields and then calls Normalise. Either way, mapping
 * values fall back to the plain ones, the trigger type can come from the event name, and negative
 * times and steps or beats below 1 are left out.
 */
#include "game/gameplay/events/NoteEventItem.h"

#include <algorithm>

namespace game::Qiv {

namespace {
template <class T, class Keep>
void SortUnique(std::vector<T>& values, Keep keep) {
    // Filtering comes first: a NaN time fails t >= 0 and is gone before the sort, which needs a
    // consistent order. Since unique drops only equal neighbours, it needs the sort: {8, -1, 4, 8}
    // ends as {4, 8}.
    std::erase_if(values, [&](T v) { return !keep(v); });
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}
} // namespace

void EventItem::RunTriggers() const {
    // A callback may change the item's list (a stage rebuilding its items): run a copy.
    const auto calls = onTrigger;
    // Empty callbacks are skipped, as calling an empty std::function throws.
    for (const auto& call : calls)
        if (call) call();
}

NoteEventItem NoteEventItem::Make(std::int32_t id, std::string tag, std::string name, std::string data1,
                                  std::string data2, std::string data3, bool side, float startTime,
                                  ChartEventType kind, std::int32_t step, std::int32_t beat) {
    NoteEventItem item;
    item.noteID = id;
    // The tag must be copied here, before the next line moves it away.
    item.name = tag;
    item.noteTag = std::move(tag);
    item.eventName = std::move(name);
    item.eventData1 = item.mappingEventData1 = std::move(data1);
    item.eventData2 = item.mappingEventData2 = std::move(data2);
    item.eventData3 = item.mappingEventData3 = std::move(data3);
    item.mustHitSection = side;
    item.eventType = kind;
    item.triggerType = ChartTriggerTypeFromName(item.eventName);
    // Time 0 counts, but step 0 and beat 0 do not. With step 16 and -1 for the others, only
    // curSteps gets a value.
    if (startTime >= 0) item.startTimes.push_back(startTime);
    if (step > 0) item.curSteps.push_back(step);
    if (beat > 0) item.curBeats.push_back(beat);
    return item;
}

void NoteEventItem::Normalise(bool triggerTypeGiven) {
    // The field alone cannot show whether its value was authored or is just the default, so the
    // caller has to tell.
    if (!triggerTypeGiven) triggerType = ChartTriggerTypeFromName(eventName);
    // Only empty values are filled, so an authored mapping stays as it is.
    if (mappingEventData1.empty()) mappingEventData1 = eventData1;
    if (mappingEventData2.empty()) mappingEventData2 = eventData2;
    if (mappingEventData3.empty()) mappingEventData3 = eventData3;
    if (name.empty()) name = noteTag;
    SortUnique(startTimes, [](float t) { return t >= 0; });
    SortUnique(curSteps, [](std::int32_t s) { return s > 0; });
    SortUnique(curBeats, [](std::int32_t b) { return b > 0; });
}

// The JSON key "onTrigger" is bound to onTriggerCalls, whereas RunTriggers runs the separate
// onTrigger list.
void NoteEventItem::describe(engine::res::Fields<NoteEventItem>& f) {
    f.Field("name", &NoteEventItem::name)
        .Field("eventType", &NoteEventItem::eventType)
        .Field("delayTime", &NoteEventItem::delayTime)
        .Field("onTrigger", &NoteEventItem::onTriggerCalls)
        .Field("noteID", &NoteEventItem::noteID)
        .Field("noteTag", &NoteEventItem::noteTag)
        .Field("eventName", &NoteEventItem::eventName)
        .Field("eventData1", &NoteEventItem::eventData1)
        .Field("eventData2", &NoteEventItem::eventData2)
        .Field("eventData3", &NoteEventItem::eventData3)
        .Field("mappingEventData1", &NoteEventItem::mappingEventData1)
        .Field("mappingEventData2", &NoteEventItem::mappingEventData2)
        .Field("mappingEventData3", &NoteEventItem::mappingEventData3)
        .Field("mustHitSection", &NoteEventItem::mustHitSection)
        .Field("triggerType", &NoteEventItem::triggerType)
        .Field("ignoreGenerateNote", &NoteEventItem::ignoreGenerateNote)
        .Field("startTimes", &NoteEventItem::startTimes)
        .Field("curSteps", &NoteEventItem::curSteps)
        .Field("curBeats", &NoteEventItem::curBeats);
}

} // namespace game::Qiv

namespace engine::res {

void FieldCodec<game::Qiv::NoteEventItem>::Read(const Json& j, game::Qiv::NoteEventItem& v,
                                                ReadContext& context) {
    ReadFields(j, v, context);
    // Must follow ReadFields, since it works on the values just read. The key's presence marks the
    // trigger type as authored.
    v.Normalise(j.is_object() && j.contains("triggerType"));
}

Json FieldCodec<game::Qiv::NoteEventItem>::Write(const game::Qiv::NoteEventItem& v) {
    // The item goes out as it stands, including what Normalise filled in, sorted or removed.
    return ToJson(v);
}

} // namespace engine::res
