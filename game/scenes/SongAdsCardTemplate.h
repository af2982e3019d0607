#pragma once
// The packaged card of an ads song in the song lists: a song of another app, shown with its
// names and a button that opens its store page instead of the play controls.

namespace game {

/// Registers the card under ListSongController::SONG_ADS_TEMPLATE (once).
void RegisterSongAdsCardTemplate();

} // namespace game
