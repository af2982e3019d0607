#pragma once
// Keeps a stage or mode object only when all of its conditions hold on its first frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"
#include "game/core/modes/GameMode.h"
#include "game/presentation/widgets/ObjectEnableConditions.h"

#include <vector>

namespace game {

/// Hides its object on start unless every condition holds.
class ObjectEnableManager : public engine::Component {
public:
    ENGINE_COMPONENT(ObjectEnableManager)

    std::vector<engine::Ref<BaseObjectEnableCondition>> objectEnables;
    /// Stage data's form of a game-mode condition: the modes, and whether they are excluded.
    std::vector<int> gameModes;
    bool notInMode = false;

    /// True when every condition holds (also with none).
    bool AreAllConditionsMet() const;

    void Awake() override;
    void Start() override;

    static void describe(engine::res::Fields<ObjectEnableManager>& f) {
        f.Field("gameModes", &ObjectEnableManager::gameModes)
            .Field("notInMode", &ObjectEnableManager::notInMode);
    }
};

} // namespace game
