#pragma once
// A stage's event timeline. Its entries come from the stage's own items that carry times, steps
// or beats, or, when those give none, from three authored texts: an event chart ("asset"), an
// events file ("eventJsonV2") and an event script ("eventLua"). While the song plays it sends
// every entry that comes due to the dispatcher, which finds the stage item with that key.
//
// Stage JSON (a component of the stage root):
//   {"type": "DataEventHandler", "eventJsonV2": "events/paper-kites", "eventLua":
//   "events/paper-kites-script",
//    "listNoteEvents": [{"noteTag": "Add Camera Zoom-0.015-0.03", "eventName": "Add Camera Zoom",
//                        "eventType": 2, "noteID": -1, "mustHitSection": true}]}

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/res/AssetRef.h"
#include "engine/res/Fields.h"
#include "engine/res/TextAsset.h"
#include "game/gameplay/events/ChartEventTimeline.h"
#include "game/gameplay/events/NoteEventItem.h"

#include <cstdint>
#include <vector>

namespace game {

class DataEventHandler : public engine::Component {
public:
    ENGINE_COMPONENT(DataEventHandler)

    /// The timeline in use (the loading sequence sets it to the stage's).
    static inline engine::Ref<DataEventHandler> ins;

    /// An event chart (long form); may be empty.
    engine::res::AssetRef<engine::res::TextAsset> asset;
    /// Tags of `asset` entries are name-value1-value2.
    bool isConvertEventV1ToV2 = false;
    /// An events text; may be empty.
    engine::res::AssetRef<engine::res::TextAsset> eventJsonV2;
    /// An event script; may be empty.
    engine::res::AssetRef<engine::res::TextAsset> eventLua;
    /// The stage's event items.
    std::vector<Qiv::NoteEventItem> listNoteEvents;
    /// The screen shake moves, rotates, scales.
    bool isShakePostion = true;
    bool isShakeRotation = false;
    bool isShakeScale = false;

    /// The timeline entries.
    std::vector<NoteEventData>& listNoteEventsDataRuntime() { return timeline_.entries; }

    void Awake() override;
    /// Builds the entries.
    void Start() override;
    /// Fires the due entries while the game plays.
    void Update() override;
    void OnDestroy() override;

    /// Entries from the items' own timings (replaces the list).
    void ExportNoteEventData();
    /// Entries from the three texts (appended).
    void ExportNoteEventDataFromJson();
    /// eventJsonV2 = the text.
    void SetData(engine::res::AssetRef<engine::res::TextAsset> text) { eventJsonV2 = std::move(text); }
    /// Sends every entry due at song time `time`.
    void TriggerEvent(float time);
    /// Marks every entry due at `time` fired without sending it.
    void SkipEventToTime(float time);
    /// Song step and beat at a time, through the running chart's tempo stretches.
    static std::int32_t StepAtTime(float time, int bpm);
    static std::int32_t BeatAtTime(float time, int bpm);

    static void describe(engine::res::Fields<DataEventHandler>& f);
    /// Lets stage templates name the component.
    static void RegisterComponentType();

private:
    void ExportItemEvents(const Qiv::NoteEventItem& item);
    const std::vector<std::size_t>& Due(float time);

    ChartEventTimeline timeline_;
    std::vector<std::size_t> firing_; ///< the due list being fired, kept for its buffer
    bool exported_ = false;
};

} // namespace game
