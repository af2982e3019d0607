/*
 * Draws one index from the object list and switches the objects to match, either in one pass or
 * with the drawn one shown later by a coroutine. Awake must fill the list from the paths before
 * Start draws.
 */
#include "game/presentation/effects/RandomEnable.h"

#include "engine/core/Random.h"
#include "engine/routine/Routine.h"

namespace game {

namespace {
// Takes the reference by value because the coroutine outlives the call, and checks it after the
// wait since the object may be gone by then.
engine::Routine ShowAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::Seconds{seconds};
    if (auto* go = object.Get()) go->SetActive(true);
}
} // namespace

void RandomEnable::Awake() {
    for (const std::string& path : objectPaths)
        if (engine::Transform* found = gameObject()->transform()->Find(path))
            objects.emplace_back(found->gameObject());
}

void RandomEnable::Start() {
    if (enableOnStart) RandomEnableObject();
}

void RandomEnable::RandomEnableObject() {
    if (objects.empty()) return;
    // Empty references keep their place in the draw; if one is drawn, nothing is shown.
    const int chosen = engine::Random::Global().Range(0, static_cast<int>(objects.size()));
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto* go = objects[i].Get()) go->SetActive(static_cast<int>(i) == chosen);
}

void RandomEnable::RandomEnableObjectDelay() {
    if (objects.empty()) return;
    const int chosen = engine::Random::Global().Range(0, static_cast<int>(objects.size()));
    // The drawn object is left as it is, so if it was already active it stays visible during its
    // delay.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto* go = objects[i].Get(); go && static_cast<int>(i) != chosen) go->SetActive(false);
    const std::size_t c = static_cast<std::size_t>(chosen);
    // With delays {0.5} and index 2 drawn, the delay is 0 and the object shows at once.
    const float delay = c < timeDelays.size() ? timeDelays[c] : 0.0f;
    if (delay > 0)
        StartCoroutine(ShowAfter(objects[c], delay));
    else if (auto* go = objects[c].Get())
        go->SetActive(true);
}

void RandomEnable::describe(engine::res::Fields<RandomEnable>& f) {
    f.Field("objects", &RandomEnable::objectPaths)
        .Field("timeDelays", &RandomEnable::timeDelays)
        .Field("enableOnStart", &RandomEnable::enableOnStart);
}

} // namespace game
