#pragma once
// The receptor row the player taps on: the game scene's own and the note skins' rows share it.

#include "engine/core/GameObject.h"

#include <string>

namespace game {

class TapAreaController;

/// The centre of a lane in a row, from the row's middle (lanes 0..3, left to right).
float ReceptorLaneX(int lane);

/// A receptor row named `name` under `parent`: one receptor per lane, `laneOffset` to the side,
/// drawn with the receptor art of `art` (a folder under "sprites/notes/"; empty: the game's own).
/// `controller` receives the row's receptor set.
engine::GameObject* BuildReceptorRow(TapAreaController*& controller, const std::string& name,
                                     float laneOffset, const std::string& art,
                                     engine::Transform* parent = nullptr);

} // namespace game
