#pragma once
// A new player's way into the game: on the very first launch, when the configuration names a
// first song, the home screen sends the player straight into it (free play) and the song's end
// brings the player back home with a tutorial dialog (PlayerDataStore::IsFirstSongFlow).

namespace game {

class HomeController;

/// Runs on the home screen's first pass of a launch: counts the launch and, on the first launch
/// ever with IS_GO_TO_FIRST_SONG at 1 and FIRST_SONG_ID naming a song, starts that song, unless
/// the screen is already starting another. A first song that comes with the live remote values
/// (they arrive a few frames later on a first launch) still starts while the player is at home.
void RunFirstSongFlow(HomeController& home);

} // namespace game
