#pragma once
// The difficulty selector of song cards, the option popup and mode select: one label object per
// difficulty, the chosen one shown; next and previous wrap round.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/modes/GameDifficulty.h"

#include <functional>
#include <vector>

namespace game {

/// A difficulty selector.
class SelectMode : public engine::Component {
public:
    ENGINE_COMPONENT(SelectMode)

    GameDifficulty currentDifficultMode = GameDifficulty::normal;
    /// One object per difficulty, easy to hell.
    std::vector<engine::Ref<engine::GameObject>> listDifficultMode;
    std::function<void()> onValueChanged;
    /// Set false where no interstitial may come with a change (tests of the popup set it too).
    bool askInterstitial = true;

    void NextMode();
    void PreviousMode();
    void OnClickCurrentMode() { NextMode(); }
    void UpdateTextDifficultMode();
    /// Sets the difficulty and its label without the change callback or an ad.
    void SetDifficulty(GameDifficulty value);

    void Start() override;

private:
    void Changed();
};

/// The difficulty after / before `d`, hell wrapping to easy and back.
GameDifficulty NextDifficulty(GameDifficulty d);
GameDifficulty PreviousDifficulty(GameDifficulty d);

} // namespace game
