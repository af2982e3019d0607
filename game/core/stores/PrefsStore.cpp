/*
 * Carries the typed reads and writes of the player-data sections to the store returned by Prefs().
 * The writes do not call prefs::SaveNow, so a section that needs a value committed at once must
 * ask for that itself.
 */
#include "game/core/stores/PrefsStore.h"

#include "engine/debug/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/stores/StatePrefs.h"

namespace game {
namespace {
using prefs::Prefs;
} // namespace

void PrefsStore::SetValue(std::string_view key, std::int32_t value) {
    ENGINE_LOG_DEBUG("typecode: Int32, 9");
    Prefs().SetInt(key, value);
}

void PrefsStore::SetValue(std::string_view key, float value) {
    ENGINE_LOG_DEBUG("typecode: Single, 13");
    Prefs().SetFloat(key, value);
}

// The std::string and const char* overloads forward here, so all string writes share this path.
void PrefsStore::SetValue(std::string_view key, std::string_view value) {
    ENGINE_LOG_DEBUG("typecode: String, 18");
    Prefs().SetString(key, value);
}

void PrefsStore::DeleteValue(std::string_view key) {
    Prefs().DeleteKey(key);
}

// Reached through GetValue, which picks the reader for T at compile time.
std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Prefs().GetInt(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    return Prefs().GetFloat(key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs().GetString(key, defaultValue);
}

} // namespace game
