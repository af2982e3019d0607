#pragma once
// The event items a stage carries: "when a note with this tag is generated, touched or missed, or
// when the timeline reaches this entry, do this". An item either runs its own callbacks or names
// an action of the game controller.
//
// Stage JSON (a "DataEventHandler" component's "listNoteEvents"):
//   {"noteID": -1, "noteTag": "Add Camera Zoom-0.015-0.03", "eventName": "Add Camera Zoom",
//    "eventType": 2, "mustHitSection": true, "eventData1": "0.015", "eventData2": "0.03",
//    "startTimes": [12.0]}
// "triggerType" follows from "eventName" unless given; the mapping values default to the event's.
// "onTrigger" lists authored callbacks by name (see GameController::BindEventCallbacks).

#include "engine/res/Fields.h"
#include "game/gameplay/events/ChartEventType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game::Qiv {

/// An event item.
struct EventItem {
    /// Label of the item.
    std::string name;
    /// The request kind it answers.
    ChartEventType eventType = ChartEventType::NONE;
    /// Callbacks run when it fires.
    std::vector<std::function<void()>> onTrigger;
    /// The callbacks as authored with a stage ("SetSlowMotionInTime 2"); the game scene binds
    /// them to onTrigger when it takes the stage's items.
    std::vector<std::string> onTriggerCalls;
    /// Seconds of scaled game time before it fires; 0 or less fires at once.
    float delayTime = 0.0f;

    /// Runs the callbacks in order.
    void RunTriggers() const;
};

/// An item keyed by note value, tag and side.
struct NoteEventItem : EventItem {
    /// Note value answered; ID_FOR_ALL_NOTE (-2) answers any.
    std::int32_t noteID = -2;
    /// Tag answered (exact text).
    std::string noteTag;
    /// Action name as written in charts ("Add Camera Zoom").
    std::string eventName;
    std::string eventData1, eventData2, eventData3;
    /// The values the game controller uses.
    std::string mappingEventData1, mappingEventData2, mappingEventData3;
    /// Side answered (true = player).
    bool mustHitSection = false;
    /// The action performed on a DATA_MUSIC_TRIGGER.
    ChartTriggerType triggerType = ChartTriggerType::None;
    /// A GENERATE_NOTE match cancels the note.
    bool ignoreGenerateNote = false;
    /// Song times, steps and beats at which the item is due on its own (ascending, no repeats).
    std::vector<float> startTimes;
    std::vector<std::int32_t> curSteps;
    std::vector<std::int32_t> curBeats;

    /// An item from values: times below 0, steps and beats of 0 or less are not stored.
    static NoteEventItem Make(std::int32_t id, std::string tag, std::string name, std::string data1,
                              std::string data2, std::string data3, bool side, float startTime,
                              ChartEventType kind, std::int32_t step, std::int32_t beat);

    /// After reading from JSON: the action from the name, empty mapping values from the event's,
    /// timing lists sorted without repeats and without the values that are never stored.
    void Normalise(bool triggerTypeGiven);

    static void describe(engine::res::Fields<NoteEventItem>& f);
};

} // namespace game::Qiv

namespace engine::res {
/// A stage item read from JSON, then normalised.
template <>
struct FieldCodec<game::Qiv::NoteEventItem> {
    static std::string TypeName() { return "NoteEventItem"; }
    static void Read(const Json& j, game::Qiv::NoteEventItem& v, ReadContext& context);
    static Json Write(const game::Qiv::NoteEventItem& v);
};
} // namespace engine::res
