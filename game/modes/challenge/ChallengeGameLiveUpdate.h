#pragma once
// The live progress of the playing challenge requirement in a challenge game: one line per
// condition, green while it holds and red once it does not, counted from every live record the game
// announces (at the start, every condition at its starting count).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/activity/ChallengeProgressActivity.h"
#include "game/core/activity/IGameActivityHandler.h"

#include <memory>

namespace game {

/// The challenge game's requirement row.
class ChallengeGameLiveUpdate : public engine::Component, public IGameActivityHandler {
public:
    ENGINE_COMPONENT(ChallengeGameLiveUpdate)
    ACCEPTED_ACTIVITIES(ChallengeGameLiveUpdate, ChallengeProgressActivity)

    /// Where the progress is written.
    engine::Ref<engine::ui::Text> txtChallengeGameInformation;

    /// Registers on the bus and writes the starting counts.
    void Start() override;
    /// Leaves the bus.
    void OnDestroy() override;
    /// Leaves the bus.
    void Dispose();
    /// Rewrites the text from a live record.
    void Handle(const std::shared_ptr<IGameActivity>& activity) override;
};

} // namespace game
