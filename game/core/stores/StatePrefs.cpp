/*
 * Gives the state stores one shared way to reach the default preference store.
 */
#include "game/core/stores/StatePrefs.h"

#include "engine/store/PreferenceStore.h"

namespace game::prefs {

engine::store::PreferenceStore& Prefs() {
    return engine::store::PreferenceStore::Default();
}

void SaveNow() {
    Prefs().Save();
}

} // namespace game::prefs
