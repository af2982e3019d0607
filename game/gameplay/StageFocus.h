#pragma once
// Where the camera aims at a singer: the edge of the singer that faces the other one of the pair,
// so that the focused singer and the space between the two stay in view.

#include "game/songs/MapData.h"
#include "game/songs/Singer.h"

namespace game {

/// The x the stage moves to centre on `character` (the player or the opponent of `stage`).
inline float FocusEdgeX(const Singer& character, const MapData* stage) {
    const Singer* player = stage ? stage->myPlayer.Get() : nullptr;
    const Singer* opponent = stage ? stage->opPlayer.Get() : nullptr;
    const float x = character.GetCenterPosition().x;
    const bool onRight = (&character == player && opponent && x > opponent->GetCenterPosition().x) ||
                         (&character == opponent && player && x > player->GetCenterPosition().x);
    return onRight ? character.GetLeftPosition().x : character.GetRightPosition().x;
}

} // namespace game
