#include "game/songs/BPMTick.h"

#include "engine/time/Time.h"
#include "game/songs/ITickable.h"
#include "game/songs/Singer.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
ITickable* TickableOf(engine::GameObject* go) {
    return go ? go->GetComponent<ITickable>() : nullptr;
}
} // namespace

void BPMTick::Add(engine::GameObject* object) {
    if (!TickableOf(object)) return;
    // A singer times its held poses by the clock that ticks it.
    if (auto* singer = object->GetComponent<Singer>()) singer->songClock = engine::Ref<BPMTick>(this);
    for (auto& r : listTick)
        if (r.Get() == object) return;
    listTick.emplace_back(object);
}

void BPMTick::AddRange(const std::vector<engine::GameObject*>& objects) {
    for (auto* o : objects) Add(o);
}

void BPMTick::Remove(engine::GameObject* object) {
    if (!TickableOf(object)) return;
    std::erase_if(listTick, [object](const auto& r) { return r.Get() == object; });
}

void BPMTick::TickAll(int tempo) {
    // A tick may add or remove listeners, so the ticks run over a copy, made in a buffer kept
    // between beats (a beat allocates nothing; a tick from inside a tick gets its own).
    std::vector<engine::Ref<engine::GameObject>> snapshot;
    snapshot.swap(tickScratch_);
    snapshot.assign(listTick.begin(), listTick.end());
    for (auto& r : snapshot) {
        engine::GameObject* go = r.Get();
        if (!go || !go->activeInHierarchy()) continue; // destroyed or inactive: skipped, stays listed
        if (auto* t = TickableOf(go)) t->Tick(tempo);
    }
    snapshot.clear();
    if (tickScratch_.capacity() < snapshot.capacity()) tickScratch_.swap(snapshot);
}

bool BPMTick::RefreshTimePerBeat() {
    // A tempo of zero or below would divide by zero: such a song simply has no beat ticks.
    timePerBeat = bpm > 0 ? 60.0f / static_cast<float>(bpm) : 0.0f;
    return timePerBeat > 0;
}

void BPMTick::AdvanceTo(float clock) {
    if (!RefreshTimePerBeat()) return;
    if (clock > timePerBeat * static_cast<float>(nextBeat)) {
        nextBeat = static_cast<int>(std::trunc(clock / timePerBeat)) + 1;
        TickAll(bpm);
    }
}

void BPMTick::Start() {
    RefreshTimePerBeat();
}

void BPMTick::Update() {
    elapsed += engine::Time::deltaTime();
    AdvanceTo(elapsed);
}

} // namespace game
