#pragma once
// Lets the settings screen reach the game of its scene: while this component lives, the settings
// opened from the pause panel change the running game (receptor line, transparency, note delay).

#include "engine/core/Component.h"
#include "game/core/settings/RunningGameSettings.h"

namespace game {

class GameController;

/// The game scene's answer to the settings screen.
class GameSettingsLink : public engine::Component, public RunningGameSettings {
public:
    ENGINE_COMPONENT(GameSettingsLink)

    void Awake() override;
    void OnDestroy() override;

    void LoadNoteTimeDelayConfig() override;
    float NoteTimeDelay() const override;
    bool IsHasNoteDownToUp() const override;
    void LoadTapAreaPositionConfig() override;
    void UpdateTapAreaPosition(float duration) override;
    float CalculateTapAreaPositionY() const override;
    void UpdateBoxPosition(float delta) override;
    void SetTapAreaTransparent() override;

private:
    static GameController* Game();
};

} // namespace game
