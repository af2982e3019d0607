#pragma once
// Calls Tick on registered objects once per beat. On its own it counts beats from the frame clock;
// the song clock derives from it and counts from the song's playback time instead.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

/// Beat ticker.
class BPMTick : public engine::Component {
public:
    ENGINE_COMPONENT(BPMTick)

    /// Tempo in beats per minute. At 0 or below nothing ticks.
    int bpm = 100;
    /// 60 / bpm in seconds (0 while the tempo is not positive).
    float timePerBeat = 0;
    /// Objects ticked on each beat; each carries an ITickable component.
    std::vector<engine::Ref<engine::GameObject>> listTick;
    /// The beat whose start triggers the next tick.
    int nextBeat = 0;
    /// Seconds counted since start.
    float elapsed = 0;

    /// Lists the object when it carries an ITickable and is not listed yet.
    void Add(engine::GameObject* object);
    void AddRange(const std::vector<engine::GameObject*>& objects);
    /// Unlists the object.
    void Remove(engine::GameObject* object);
    /// Length of one step (a quarter beat).
    float stepCrochet() const { return timePerBeat * 0.25f; }
    /// Ticks every listed, active object that carries an ITickable, in list order.
    void TickAll(int tempo);

    void Start() override;
    void Update() override;

protected:
    /// Recomputes timePerBeat from bpm; false when the tempo cannot tick.
    bool RefreshTimePerBeat();
    /// Ticks once when `clock` has passed the next beat (missed beats are not replayed).
    void AdvanceTo(float clock);

private:
    std::vector<engine::Ref<engine::GameObject>> tickScratch_; // TickAll's copy, kept for its capacity
};

} // namespace game
