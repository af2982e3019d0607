#pragma once
// Lucky stars: a falling star that may appear when the player loses health, hops between lanes on
// the beat and must be touched to activate (it then flies to the health bar and pulses while its
// effect lasts), and the controller that makes a star likelier the lower the player's health is.

#include "game/core/modes/GameMode.h"
#include "game/gameplay/lucky/LuckyItem.h"
#include "game/songs/ITickable.h"

#include <string>

namespace game {

/// The falling star.
class LuckyStarItem : public LuckyItem, public ITickable {
public:
    ENGINE_COMPONENT(LuckyStarItem)

    /// Sound effect played on the touch; empty for none.
    std::string activateSoundEff;
    float speedRate = 2.0f;
    /// Beats between lane changes.
    int numBpmChangeLane = 4;
    /// World units per second sideways.
    float speedChangeLane = 3.0f;
    /// Start height.
    float defaultPosY = 10.0f;
    GameMode gameMode = GameMode::FreePlay;
    int lane = 0;
    int beatCount = 0;
    float targetX = 0;
    engine::Vec3 velocity{};

    /// Starts the star afresh in a random lane: shown, at its start height, at scale 1, falling
    /// at the note speed times speedRate, with no sideways motion. A reused star starts the same.
    void Init(const LuckyItemInfo& settings) override;
    void OnActivate() override;
    void OnFinishActivating() override;
    void End() override;
    /// One beat of the song (the music controller's beat ticker calls it): every
    /// numBpmChangeLane beats the star changes lane.
    void Tick(int bpm = 0) override;
    /// Moves to a neighbouring lane (the fixed pairs on the landscape modes).
    void ChangeLane();

    /// Joins the beat ticker of the game's music.
    void Start() override;
    void Update() override;

private:
    float LaneX(int laneIndex) const;
    bool flying_ = false;
    float flyTime_ = 0;
    engine::Vec3 flyFrom_{}, flyTo_{};
};

/// The controller of falling stars: its chance follows the player's health.
class LuckyStarItemController : public LuckyItemController {
public:
    ENGINE_COMPONENT(LuckyStarItemController)
    int percentHp1 = 70, percentHp2 = 30;
    int probability_hp1 = 2, probability_hp2 = 5, probability_hp3 = 10;

    /// The chance in percent for the current health; 0 without a game, a health bar, or a
    /// maximum health above 0.
    int ProbabilityActive() const override;
    /// The chance for a health of `current` out of `maximum`.
    int ProbabilityFor(float current, float maximum) const;
};

} // namespace game
