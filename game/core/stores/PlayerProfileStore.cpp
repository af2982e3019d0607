/*
 * Answers profile queries straight from the preference store through the PrefsStore base, keeping
 * no copy in memory. Skin getters fall back to a default id, and the custom checks compare against
 * that same id. Cache setters write a moment as text; the matching checks read it back and measure
 * its age against a GameConfig limit. A missing date means expired for the two catalogues but not
 * for a single song's bundle.
 */
#include "game/core/stores/PlayerProfileStore.h"

#include "engine/debug/Log.h"
#include "engine/time/WallClock.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/StoredDate.h"

namespace game {
namespace {
// Pairs a preference key with the id read when that key is missing, so a getter and its custom
// check cannot disagree about the default. Changing a key string would orphan choices already
// saved under it.
struct InUseSlot {
    std::string_view key;
    std::string_view defaultId;
};
constexpr InUseSlot kCharacter{"InUseCharacter", "default-hero"};
constexpr InUseSlot kPartner{"PARTNER-InUseCharacter", "default-partner"};
constexpr InUseSlot kOpponent{"OP-InUseCharacter", "default-op"};
constexpr InUseSlot kNote{"NOTE-InUseCharacter", "default-note"};
constexpr InUseSlot kHealthBar{"healthbar-InUseCharacter", "default-health-bar"};
constexpr InUseSlot kTouchEffect{"toucheffect-InUseCharacter", "default-touch-effect"};
constexpr InUseSlot kComboText{"combotext-InUseCharacter", "default-combo-text"};

constexpr std::string_view kPlayerNameKey = "PlayerNameKey";
constexpr std::string_view kAnonymous = "Anonymous";
constexpr std::string_view kSongDataKey = "CachedSongDataKey";
constexpr std::string_view kSongDataAdsKey = "CachedSongDataAdsKey";

// The setter, the expiry check and the delete all build their key here, so they meet on the same
// entry: song "abc" gives "SongAssetKey_abc".
std::string SongAssetKey(std::string_view songId) {
    return "SongAssetKey_" + std::string(songId);
}

/// An unreadable date counts as expired: the data is fetched again instead of being kept forever.
bool IsOlderThan(const std::string& stored, std::string_view key, int hours) {
    // The text carries no zone, so it must be read with the same Zone::Local the cache setters
    // write with; another zone would shift the age by the offset.
    const auto time = StoredDate::FromCacheText(stored, StoredDate::Zone::Local);
    if (!time) {
        ENGINE_LOG_WARN("cache date '{}' under {} cannot be read; counted as expired", stored, key);
        return true;
    }
    // The comparison is strict: with a limit of 24, an age of exactly 24 hours is still fresh, and
    // 24 hours 1 minute (about 24.02) is expired.
    return StoredDate::HoursBetween(*time, engine::WallClock::Now()) > hours;
}
} // namespace

std::string PlayerProfileStore::GetInUseCharacterId() const {
    // GetValue takes its default as std::string, and a string_view does not convert to one
    // implicitly, hence the explicit copy here and in the getters below.
    return GetValue<std::string>(kCharacter.key, std::string(kCharacter.defaultId));
}
std::string PlayerProfileStore::GetInUsePartnerId() const {
    return GetValue<std::string>(kPartner.key, std::string(kPartner.defaultId));
}
std::string PlayerProfileStore::GetInUseOpponentId() const {
    return GetValue<std::string>(kOpponent.key, std::string(kOpponent.defaultId));
}
std::string PlayerProfileStore::GetInUseNoteId() const {
    return GetValue<std::string>(kNote.key, std::string(kNote.defaultId));
}
std::string PlayerProfileStore::GetInUseHealthBarId() const {
    return GetValue<std::string>(kHealthBar.key, std::string(kHealthBar.defaultId));
}
std::string PlayerProfileStore::GetInUseTouchEffectId() const {
    return GetValue<std::string>(kTouchEffect.key, std::string(kTouchEffect.defaultId));
}
std::string PlayerProfileStore::GetInUseComboTextId() const {
    return GetValue<std::string>(kComboText.key, std::string(kComboText.defaultId));
}

// Having chosen "default-hero" and having chosen nothing look the same here, since both read back
// as the default id. The checks below work alike.
bool PlayerProfileStore::IsCustomCharacterInUse() const {
    return GetInUseCharacterId() != kCharacter.defaultId;
}
bool PlayerProfileStore::IsCustomPartnerInUse() const {
    return GetInUsePartnerId() != kPartner.defaultId;
}
bool PlayerProfileStore::IsCustomOpponentInUse() const {
    return GetInUseOpponentId() != kOpponent.defaultId;
}
bool PlayerProfileStore::IsCustomNoteInUse() const {
    return GetInUseNoteId() != kNote.defaultId;
}
bool PlayerProfileStore::IsCustomHealthBarInUse() const {
    return GetInUseHealthBarId() != kHealthBar.defaultId;
}
bool PlayerProfileStore::IsCustomTouchEffectInUse() const {
    return GetInUseTouchEffectId() != kTouchEffect.defaultId;
}
bool PlayerProfileStore::IsCustomComboTextInUse() const {
    return GetInUseComboTextId() != kComboText.defaultId;
}

// Deleting the keys, rather than writing defaults, lets the getters fall back by themselves. The
// note, health-bar, touch-effect and combo-text choices stay.
void PlayerProfileStore::ClearInUseCharacters() {
    DeleteValue(kCharacter.key);
    DeleteValue(kOpponent.key);
    DeleteValue(kPartner.key);
}

std::string PlayerProfileStore::GetPlayerName() const {
    return GetValue<std::string>(kPlayerNameKey, std::string(kAnonymous));
}

void PlayerProfileStore::SetPlayerName(std::string_view name) {
    SetValue(kPlayerNameKey, name);
}

// A stored name that is literally "Anonymous" counts as no name, because it cannot be told apart
// from the fallback.
bool PlayerProfileStore::HasPlayerName() const {
    return GetPlayerName() != kAnonymous;
}

// ToCacheText gives an empty text when the time cannot be split into calendar fields, and
// IsSongDataExpired then treats it as never stored.
void PlayerProfileStore::SetSongDataCacheTime(TimePoint time) {
    SetValue(kSongDataKey, StoredDate::ToCacheText(time, StoredDate::Zone::Local));
}

bool PlayerProfileStore::IsSongDataExpired() const {
    const std::string stored = GetValue<std::string>(kSongDataKey, {});
    // Empty stands for a missing key and is tested first, so a first run does not log the
    // unreadable-date warning.
    return stored.empty() || IsOlderThan(stored, kSongDataKey, GameConfig::NUM_HOURS_EXPIRY_SONG);
}

void PlayerProfileStore::SetSongDataAdsCacheTime(TimePoint time) {
    SetValue(kSongDataAdsKey, StoredDate::ToCacheText(time, StoredDate::Zone::Local));
}

bool PlayerProfileStore::IsSongDataAdsExpired() const {
    const std::string stored = GetValue<std::string>(kSongDataAdsKey, {});
    return stored.empty() || IsOlderThan(stored, kSongDataAdsKey, GameConfig::NUM_HOURS_EXPIRY_SONG_DATA_ADS);
}

void PlayerProfileStore::SetSongAssetTime(std::string_view songId, TimePoint time) {
    SetValue(SongAssetKey(songId), StoredDate::ToCacheText(time, StoredDate::Zone::Local));
}

bool PlayerProfileStore::IsSongAssetExpired(std::string_view songId) const {
    const std::string key = SongAssetKey(songId);
    const std::string stored = GetValue<std::string>(key, {});
    // With no recorded date there is nothing to expire, so a song that was never timed, or whose
    // date was removed by DeleteSongAssetTime, answers false.
    return !stored.empty() && IsOlderThan(stored, key, GameConfig::NUM_HOURS_EXPIRY_DOWNLOADED_DATA);
}

void PlayerProfileStore::DeleteSongAssetTime(std::string_view songId) {
    DeleteValue(SongAssetKey(songId));
}

// The two week keys place the event id differently, and values already stored depend on these
// exact forms: event "ev1" gives "ev1current-week-unlock" here and
// "current-week-unlock_ev1note-up" in the note-up setter.
void PlayerProfileStore::SetEventWeekUnlock(std::string_view eventId, int week) {
    SetValue(std::string(eventId) + "current-week-unlock", week);
}

void PlayerProfileStore::SetEventNoteUpWeekUnlock(std::string_view eventId, int week) {
    SetValue("current-week-unlock_" + std::string(eventId) + "note-up", week);
}

} // namespace game
