#pragma once
// A counter label with an optional progress bar between two values, and value ranges that each
// fire a trigger when a step of the count lands in them. Scene events drive it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/objects/DoTrigger.h"

#include <string>
#include <vector>

namespace game {

/// A value range and the trigger fired when a step lands in it.
struct GameCounterEvent {
    float countMin = 0, countMax = 0;
    engine::Ref<DoTrigger> trigger;
};

/// The counter.
class GameCounter : public engine::Component {
public:
    ENGINE_COMPONENT(GameCounter)

    std::string counterID;
    engine::Ref<engine::ui::Text> counterText;
    /// A filled image; hidden when the range is empty.
    engine::Ref<engine::ui::Image> progressBar;
    float minCount = 0, maxCount = 0, currentCount = 0;
    std::string prefixCounterText, afterFixCounterText;
    /// Added to the value shown (not to the value counted).
    float offsetCountDisplay = 0;
    std::vector<GameCounterEvent> listEvents;

    /// Sets the count and shows it.
    void SetCount(float value);
    /// Adds `delta`; then the first range holding the new value fires, and only that one.
    void Count(float delta);

    void Start() override;
};

} // namespace game
