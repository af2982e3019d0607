#pragma once
// The best-score label of a song card or a week: "HighScore: 12,345" in the player's language, or
// nothing at all (the object hidden) while the player has no score there yet.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "game/core/modes/GameMode.h"

#include <string>

namespace game {

/// A stored best score shown for one mode and key.
class HighScore : public engine::Component {
public:
    ENGINE_COMPONENT(HighScore)

    GameMode gameMode = GameMode::FreePlay;
    /// The key the score is stored under (a song id, or a week's key).
    std::string id;
    /// The label written; the first one on the object or below it when not set.
    engine::Ref<engine::ui::Text> label;

    /// Shows the best of `mode` for `key`, or hides the object when there is none (below 1).
    void RefreshInfo(GameMode mode, const std::string& key);
    /// The text shown for a best score.
    static std::string Caption(int best);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::SignalConnection connection_ = 0;
    bool hasKey_ = false;
};

} // namespace game
