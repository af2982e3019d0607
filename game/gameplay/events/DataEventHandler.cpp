/*
 * Feeds a stage's timed events to the event dispatcher as the song plays. Start fills the timeline
 * from listNoteEvents or, if that yields no entries, from the text assets. While the game plays,
 * Update takes the entries due at the music's time and sends each one to Qiv::EventHandler as a
 * DATA_MUSIC_TRIGGER request. Entries are marked as fired when taken, so SkipEventToTime can pass
 * over them simply by not dispatching.
 */
#include "game/gameplay/events/DataEventHandler.h"

#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/events/EventHandler.h"
#include "game/gameplay/events/EventTextImporters.h"
#include "game/gameplay/events/LuaEventScriptImporter.h"
#include "game/gameplay/events/TempoClock.h"

namespace game {

namespace {
// Falls back to a static empty list, so the returned reference is valid even without a controller,
// music or level data.
const std::vector<BPMInfo>& RunningStretches() {
    static const std::vector<BPMInfo> NONE;
    GameController* gc = GameController::THIS.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    return music && music->levelData ? music->levelData->listBPMChanged : NONE;
}

int RunningBpm() {
    GameController* gc = GameController::THIS.Get();
    MusicController* music = gc ? gc->musicController.Get() : nullptr;
    return music ? music->bpm : 0;
}

// An unset reference is normal and gives null silently; only a set one that fails to load is
// logged.
std::shared_ptr<engine::res::TextAsset> LoadText(const engine::res::AssetRef<engine::res::TextAsset>& ref) {
    if (ref.empty()) return nullptr;
    auto text = ref.Load();
    if (!text) ENGINE_LOG_WARN("chart events: no text '{}'", ref.path);
    return text;
}
} // namespace

void DataEventHandler::Awake() {
    ins = engine::Ref<DataEventHandler>(this);
}

void DataEventHandler::OnDestroy() {
    // If another handler has since taken over `ins` in its Awake, it must keep it.
    if (ins.Get() == this) ins = {};
}

void DataEventHandler::Start() {
    // A second export would rebuild the entries as not fired, and past events would run again.
    if (exported_) return;
    exported_ = true;
    ExportNoteEventData();
    if (timeline_.entries.empty()) ExportNoteEventDataFromJson();
    firing_.reserve(timeline_.entries.size());
    ENGINE_LOG_INFO("chart events: {} timeline entries", timeline_.entries.size());
}

// Makes one entry per moment: startTimes {1.5, 3} and curSteps {16} give three entries. The two
// timings an entry doesn't use are -1, which keeps it out of those views. An item without moments
// adds nothing.
void DataEventHandler::ExportItemEvents(const Qiv::NoteEventItem& item) {
    auto add = [&](float t, std::int32_t step, std::int32_t beat) {
        timeline_.entries.emplace_back(item.noteID, item.noteTag, item.eventName, item.eventData1,
                                       item.eventData2, item.eventData3, t, item.mustHitSection, step, beat);
    };
    for (float t : item.startTimes) add(t, -1, -1);
    for (std::int32_t s : item.curSteps) add(-1.0f, s, -1);
    for (std::int32_t b : item.curBeats) add(-1.0f, -1, b);
}

void DataEventHandler::ExportNoteEventData() {
    timeline_.entries.clear();
    for (const Qiv::NoteEventItem& item : listNoteEvents) ExportItemEvents(item);
    timeline_.Index();
}

// All the assets that load add to the same list, in this order, which is also the firing order
// within a frame.
void DataEventHandler::ExportNoteEventDataFromJson() {
    if (auto text = LoadText(asset)) ImportChartEvents(text->text(), isConvertEventV1ToV2, timeline_.entries);
    if (auto text = LoadText(eventJsonV2)) ImportEventsJson(text->text(), timeline_.entries);
    if (auto text = LoadText(eventLua)) LuaEventScriptImporter::Import(text->text(), timeline_.entries);
    // Indexing comes after the last import because the views hold positions in the finished list.
    timeline_.Index();
}

void DataEventHandler::Update() {
    GameController* gc = GameController::THIS.Get();
    if (!gc || !Qiv::EventHandler::ins || listNoteEvents.empty() || !gc->isPlaying()) return;
    if (MusicController* music = gc->musicController.Get()) TriggerEvent(music->GetCurrentTimePlay());
}

const std::vector<std::size_t>& DataEventHandler::Due(float time) {
    const int bpm = RunningBpm();
    const auto& stretches = RunningStretches();
    // The game:: prefix is needed: inside the class, the plain names would find the two-argument
    // members instead of the free functions.
    return timeline_.TakeDue(time, game::StepAtTime(stretches, time, bpm),
                             game::BeatAtTime(stretches, time, bpm));
}

void DataEventHandler::TriggerEvent(float time) {
    Qiv::EventHandler* dispatcher = Qiv::EventHandler::ins.Get();
    // Checked before Due, which marks entries as fired; otherwise events due while there is no
    // dispatcher would be lost.
    if (!dispatcher) return;
    const std::vector<std::size_t>& taken = Due(time);
    if (taken.empty()) return;
    // A handler may start a seek that fires entries again: work on a copy of the due list, in a
    // buffer kept from earlier frames (a nested call finds it taken and makes its own).
    std::vector<std::size_t> due;
    due.swap(firing_);
    due.assign(taken.begin(), taken.end());
    for (std::size_t i : due) {
        const NoteEventData& e = timeline_.entries[i];
        ENGINE_LOG_INFO("chart event '{}' fired at {:.3f}s", e.tag, time);
        dispatcher->HandleEvent(this, ChartEventType::DATA_MUSIC_TRIGGER, {e.id, e.tag, e.mustHitSection});
    }
    // Clearing keeps the memory, and the swap hands it back for the next frame's firing.
    due.clear();
    firing_.swap(due);
}

// Marks everything due up to `time` as fired and drops the result. After a skip to 30 s, an event
// at 12 s never runs, while one at 31 s still does.
void DataEventHandler::SkipEventToTime(float time) {
    Due(time);
}

// Uses the running song's tempo changes but the caller's bpm, unlike Due, which takes the bpm from
// the music controller.
std::int32_t DataEventHandler::StepAtTime(float time, int bpm) {
    return game::StepAtTime(RunningStretches(), time, bpm);
}

std::int32_t DataEventHandler::BeatAtTime(float time, int bpm) {
    return game::BeatAtTime(RunningStretches(), time, bpm);
}

void DataEventHandler::describe(engine::res::Fields<DataEventHandler>& f) {
    f.Field("asset", &DataEventHandler::asset)
        .Field("isConvertEventV1ToV2", &DataEventHandler::isConvertEventV1ToV2)
        .Field("eventJsonV2", &DataEventHandler::eventJsonV2)
        .Field("eventLua", &DataEventHandler::eventLua)
        .Field("listNoteEvents", &DataEventHandler::listNoteEvents)
        .Field("isShakePostion", &DataEventHandler::isShakePostion)
        .Field("isShakeRotation", &DataEventHandler::isShakeRotation)
        .Field("isShakeScale", &DataEventHandler::isShakeScale);
}

// Must run before a stage template that names "DataEventHandler" is loaded.
void DataEventHandler::RegisterComponentType() {
    engine::res::Resources::RegisterComponentType<DataEventHandler>("DataEventHandler");
}

} // namespace game
