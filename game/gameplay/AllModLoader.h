#pragma once
// A stage that changes during the song. The stage the song names is then a shell: its MapData
// carries the music and charts, and this component lists the stages that are shown over time.
// A few of them stay loaded (inactive, under the shell) ahead of the song clock; when the clock
// passes the next one's time the visible stage is swapped under a short fade and its characters
// and effects are handed to the game controller.
//
// Stage JSON (a component of the shell's root, next to its MapData):
//   {"type": "AllModLoader", "mapPoolSize": 5,
//    "listMapId": [{"time": 0, "mapId": "lantern-walk"}, {"time": 30, "mapId": "lantern-walk-storm"}]}

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace game {

/// One stage of the list and the song time from which it is shown.
struct TimingMap {
    /// Seconds of song time from which this stage is shown.
    float time = 0;
    /// Stage id: the packaged stage "maps/" + mapId.
    std::string mapId;
    /// The loaded, inactive copy; none until preloaded (and for an id with no packaged stage).
    engine::Ref<engine::GameObject> map;
    /// Its load ended without a stage: the switch passes over it.
    bool missing = false;

    static void describe(engine::res::Fields<TimingMap>& f);
};

class AllModLoader : public engine::Component {
public:
    ENGINE_COMPONENT(AllModLoader)

    /// The text the overlay shows while a stage loads: the stage id, then the progress × 100.
    static constexpr const char* LOADING_TEXT = "Loading map {0} - progress {1}";

    /// The stages in order of time; entry 0 is shown first.
    std::vector<TimingMap> listMapId;
    /// How many entries, counted from the current one, stay preloaded.
    int mapPoolSize = 5;
    /// True when the last preload pass has finished.
    bool isLoadMapDone = false;

    /// Shows the current entry's stage and hands its parts to the game controller.
    void SetCurrentMap();
    /// The entry now shown; none for an empty list.
    TimingMap* GetCurrentMap();
    /// The entry after the current one; none when the current one is the last.
    TimingMap* GetNextMap();
    /// Index of the entry now shown.
    int CurrentIndex() const { return currentIndex_; }
    /// True while a swap runs.
    bool IsSwitching() const { return switching_; }

    /// The overlay text for a stage and a load progress from 0 to 1 ("90" for 0.9).
    static std::string LoadingText(const std::string& mapId, float progress);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void describe(engine::res::Fields<AllModLoader>& f);
    static void RegisterComponentType();

private:
    /// Loads the entries from `from` on, up to the pool size.
    engine::Routine PreloadCor(bool showText, int from);
    engine::Routine SwapCor();

    int currentIndex_ = 0;
    bool switching_ = false;
    bool preloading_ = false;
    /// The stage on show: the current entry's, or an earlier one's when later entries had none.
    engine::Ref<engine::GameObject> shown_;
};

} // namespace game
