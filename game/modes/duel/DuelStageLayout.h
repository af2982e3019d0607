#pragma once
// The duel's score bar runs along the screen's centre line, where the stage's singers stand in
// every other mode: in the duel they step down until they stand clear of it.

namespace engine::gfx {
class Camera;
}

namespace game {

class HealthBar;
class MapData;

/// Moves each singer of `stage` whose drawn top reaches into the score bar's band (the bar and
/// everything on it, as `camera` shows them) straight down until it stands below the band.
void KeepSingersClearOfScoreBar(MapData& stage, const HealthBar& scoreBar, const engine::gfx::Camera& camera);

} // namespace game
