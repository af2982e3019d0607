#pragma once
// Stage components that run callbacks when a game value moves into a range: the base runs the
// range holding each new value; the accuracy and health handlers run a range only when the value
// enters it from another range (or from none).

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace game {

/// One range [min, max) and its callbacks.
struct GameValueChangeEventData {
    float min = 0.0f;
    float max = 0.0f;
    std::vector<std::function<void()>> trigger;
    bool Holds(float v) const { return min <= v && v < max; }
};

class GameValueChangeEventHandler : public engine::Component {
public:
    ENGINE_COMPONENT(GameValueChangeEventHandler)

    /// The last value seen.
    float currentValue = 0.0f;
    /// Searched in order.
    std::vector<GameValueChangeEventData> listEvents;

    /// currentValue = value, then TriggerEvent.
    virtual void OnGameValueChange(float value);
    /// The first range holding currentValue runs its callbacks.
    virtual void TriggerEvent();
    bool IsInRange(const GameValueChangeEventData& range) const { return range.Holds(currentValue); }

protected:
    /// The first range holding v, or null.
    GameValueChangeEventData* RangeOf(float v);
    /// Runs a range only when `value` enters it from elsewhere.
    void OnEnterRange(float value);
};

/// Fed with the accuracy (percent) after every change.
class GameAccuracyHandler : public GameValueChangeEventHandler {
public:
    ENGINE_COMPONENT(GameAccuracyHandler)
    void Start() override;
    void OnGameValueChange(float value) override { OnEnterRange(value); }
};

/// Fed with health / maximum health after every change.
class GameHealthChangeEventHandler : public GameValueChangeEventHandler {
public:
    ENGINE_COMPONENT(GameHealthChangeEventHandler)
    void Start() override;
    void OnGameValueChange(float value) override { OnEnterRange(value); }
};

} // namespace game
