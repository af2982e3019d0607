#pragma once
// What a mode brings to the game scene beside its controller: its own song clock, HUD, health bar
// and stage. An empty entry keeps the scene's ordinary part (and the song's own stage).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

class GameController;
class GameUI;
class HealthBar;
class MapData;
class MusicController;

/// The mode's parts of a game scene.
struct GameSceneKit {
    /// Adds the mode's controller to its object.
    GameController* (*controller)(engine::GameObject&) = nullptr;
    MusicController* (*music)(engine::GameObject&) = nullptr;
    GameUI* (*hud)(engine::GameObject&) = nullptr;
    HealthBar* (*healthBar)(engine::GameObject&) = nullptr;
    /// Builds the scene's own stage under the stage root; none when it cannot.
    MapData* (*stage)(engine::Transform* root) = nullptr;
    /// Adds the mode's own objects once the ordinary scene is wired, before the controller wakes.
    void (*extend)(GameController&) = nullptr;
};

} // namespace game
