#pragma once
// Registers a stage's beat listeners with the song's beat ticker: its singers, the stage object,
// its beat-driven decorations and its partners, so that they move in time with the music.

namespace game {

class BPMTick;
class MapData;

/// Gives the stage's characters and tick objects beat ticks: the main player and opponent, the
/// other player-side and opponent singers, the stage object and its tick list, then the partner
/// (unless it is the opponent) and the other partners.
void AddTick(BPMTick& ticker, const MapData& stage);
/// Stops every beat tick AddTick gave the stage, the extra partners included.
void RemoveTick(BPMTick& ticker, const MapData& stage);

} // namespace game
