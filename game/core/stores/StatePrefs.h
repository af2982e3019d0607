#pragma once
// The preference store as the game's state stores reach it (GameStatic, PlayerDataStore and the
// player-data sections): the process-wide store, and the save at once that their important writes
// make, so that a process killed in the next frame keeps them.

namespace engine::store {
class PreferenceStore;
} // namespace engine::store

namespace game::prefs {

/// The process-wide preference store.
engine::store::PreferenceStore& Prefs();
/// Commits the store at once.
void SaveNow();

} // namespace game::prefs
