#pragma once
// Shows one decoration out of several, drawn at random, at once or after that one's own delay.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"

#include <string>
#include <vector>

namespace game {

/// Random choice among objects.
class RandomEnable : public engine::Component {
public:
    ENGINE_COMPONENT(RandomEnable)

    std::vector<engine::Ref<engine::GameObject>> objects;
    /// Seconds before each object shows when drawn by RandomEnableObjectDelay; a missing entry is 0.
    std::vector<float> timeDelays;
    /// Child paths naming `objects` in stage data.
    std::vector<std::string> objectPaths;
    /// Draw on the first frame (stage data has no event to call it from).
    bool enableOnStart = false;

    void Awake() override;
    void Start() override;
    /// Shows one object drawn uniformly, hides the others; nothing without objects.
    void RandomEnableObject();
    /// Hides the others at once and shows the drawn one after its delay.
    void RandomEnableObjectDelay();

    static void describe(engine::res::Fields<RandomEnable>& f);
};

} // namespace game
