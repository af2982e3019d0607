#pragma once
// The player's profile: the skins in use, the player's name, the dates the cloud catalogues and song
// bundles were stored (to know when they expire) and the event week unlocks. Cache dates are local
// time in "MM/dd/yyyy HH:mm"; one that cannot be read counts as expired, so the data is fetched again
// rather than trusted forever.

#include "game/core/stores/PrefsStore.h"

#include <chrono>
#include <string>
#include <string_view>

namespace game {

/// Profile section of the player data.
class PlayerProfileStore : public PrefsStore {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Player character skin in use ("default-hero" when none was chosen).
    std::string GetInUseCharacterId() const;
    /// Partner skin in use ("default-partner").
    std::string GetInUsePartnerId() const;
    /// Opponent skin in use ("default-op").
    std::string GetInUseOpponentId() const;
    /// Note skin in use ("default-note").
    std::string GetInUseNoteId() const;
    /// Health-bar skin in use ("default-health-bar").
    std::string GetInUseHealthBarId() const;
    /// Touch-effect skin in use ("default-touch-effect").
    std::string GetInUseTouchEffectId() const;
    /// Combo-text skin in use ("default-combo-text").
    std::string GetInUseComboTextId() const;
    /// The character in use is not the default.
    bool IsCustomCharacterInUse() const;
    /// The partner in use is not the default.
    bool IsCustomPartnerInUse() const;
    /// The opponent in use is not the default.
    bool IsCustomOpponentInUse() const;
    /// The note skin in use is not the default.
    bool IsCustomNoteInUse() const;
    /// The health bar in use is not the default.
    bool IsCustomHealthBarInUse() const;
    /// The touch effect in use is not the default.
    bool IsCustomTouchEffectInUse() const;
    /// The combo text in use is not the default.
    bool IsCustomComboTextInUse() const;
    /// Forgets the player, opponent and partner characters in use.
    void ClearInUseCharacters();

    /// The name shown on leaderboards ("Anonymous" when never set).
    std::string GetPlayerName() const;
    /// Stores the name unchanged.
    void SetPlayerName(std::string_view name);
    /// The name is not "Anonymous".
    bool HasPlayerName() const;

    /// Records when the cloud song data was stored.
    void SetSongDataCacheTime(TimePoint time);
    /// Never stored, unreadable, or older than GameConfig::NUM_HOURS_EXPIRY_SONG hours.
    bool IsSongDataExpired() const;
    /// Records when the cloud ads song data was stored.
    void SetSongDataAdsCacheTime(TimePoint time);
    /// Never stored, unreadable, or older than GameConfig::NUM_HOURS_EXPIRY_SONG_DATA_ADS hours.
    bool IsSongDataAdsExpired() const;
    /// Records when the song's bundle was downloaded.
    void SetSongAssetTime(std::string_view songId, TimePoint time);
    /// Not expired when never timed; expired when unreadable or older than
    /// GameConfig::NUM_HOURS_EXPIRY_DOWNLOADED_DATA hours.
    bool IsSongAssetExpired(std::string_view songId) const;
    /// Forgets the song's download date.
    void DeleteSongAssetTime(std::string_view songId);

    /// Stores the current story week unlocked in the event.
    void SetEventWeekUnlock(std::string_view eventId, int week);
    /// Stores the current note-up week unlocked in the event.
    void SetEventNoteUpWeekUnlock(std::string_view eventId, int week);
};

} // namespace game
